#include "toolkit/controls/auto_control.h"

#include "toolkit/controls/control_button.h"
#include "toolkit/controls/control_frame.h"
#include "toolkit/controls/control_panel.h"
#include "toolkit/controls/control_picture.h"

namespace vestor {

std::unique_ptr<Control> create_auto_control(std::u16string_view kind, Container& container,
                                             std::u16string_view name, CreationMode mode) {
    if (kind == u"Auto.Button") {
        return std::make_unique<ControlButton>(container, name, mode);
    }
    if (kind == u"Auto.Frame") {
        return std::make_unique<ControlFrame>(container, name, mode);
    }
    if (kind == u"Auto.Picture") {
        return std::make_unique<ControlPicture>(container, name, mode);
    }
    if (kind == u"Auto.Panel") {
        return std::make_unique<ControlPanel>(container, name, mode);
    }
    return nullptr;
}

}  // namespace vestor
