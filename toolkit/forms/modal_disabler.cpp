#include "toolkit/forms/modal_disabler.h"

#include "toolkit/forms/form.h"
#include "toolkit/forms/form_impl.h"

namespace vestor {

ModalDisabler::ModalDisabler(const Form& form) : owner_(*form.get_owner()) {
    for (const Form* const other : Form::live_forms()) {
        if (other != &form && IsWindowEnabled(other->get_window())) {
            disabled_.push_back(other->get_window());
        }
    }
    for (const HWND window : disabled_) {
        EnableWindow(window, false);
    }
}

ModalDisabler::~ModalDisabler() {
    for (const HWND window : disabled_) {
        EnableWindow(window, true);
    }
    if (IsWindowVisible(owner_.get_window())) {
        owner_.get_form_impl().bring_to_foreground();
    }
}

}  // namespace vestor
