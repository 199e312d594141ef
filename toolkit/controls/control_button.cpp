#include "toolkit/controls/control_button.h"

#include "toolkit/controls/button_impl/create_button_impl.h"

namespace vestor {

ControlButton::ControlButton(Container& container, std::u16string_view id, CreationMode mode)
    : ControlButtonBase(container, id, mode) {
    create_impl();
}

void ControlButton::refresh_skin() {
    ControlButtonBase::refresh_skin();
    create_impl();
}

void ControlButton::create_impl() {
    replace_impl([this] { return create_button_impl(*this); });
}

}  // namespace vestor
