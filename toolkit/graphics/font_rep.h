#pragma once

#include <string_view>

#include "platform/api/gdi.h"

namespace vestor {

/// The system's font for one spec at one scale.
class FontRep {
public:
    FontRep(std::u16string_view spec, int scale);

    /// Null when the spec does not parse or its font cannot be made.
    HFONT get_handle() const { return font_.get(); }

private:
    UniqueFont font_;
};

}  // namespace vestor
