#pragma once

#include "toolkit/controls/control_button_base.h"

namespace vestor {

/// A button whose "Action" decides, device by device, whether it is drawn on the form or becomes a
/// soft key, a menu entry, the window's title or the title bar's Done button.
class ControlButton : public ControlButtonBase {
public:
    ControlButton(Container& container, std::u16string_view id, CreationMode mode);

    void refresh_skin() override;

private:
    void create_impl();
};

}  // namespace vestor
