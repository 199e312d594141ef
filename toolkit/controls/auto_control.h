#pragma once

#include <memory>
#include <string_view>

#include "toolkit/controls/control.h"

namespace vestor {

inline constexpr std::u16string_view auto_panel_kind = u"Auto.Panel";

/// Whether `create_auto_control` knows the kind.
bool is_auto_kind(std::u16string_view kind);

/// The control for an "Auto.*" entry of a skin form's list. Null for any other kind, which the
/// form's own code creates, and for a panel in a skin form that is nested in itself.
std::unique_ptr<Control> create_auto_control(std::u16string_view kind, Container& container,
                                             std::u16string_view name, CreationMode mode);

}  // namespace vestor
