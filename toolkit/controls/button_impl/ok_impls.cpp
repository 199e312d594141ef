/*
 * Ties the title bar's Done button to a toolkit button by listening to the form window's messages.
 */
#include "toolkit/controls/button_impl/ok_impls.h"

#include "platform/api/shell.h"
#include "toolkit/controls/control_button_base.h"
#include "toolkit/forms/form.h"

namespace vestor {

DoneButton::DoneButton(ControlButtonBase& button)
    : button_(button), window_(button.get_form().get_window()) {
    SHDoneButton(window_, SHDB_SHOW);
    attach(window_);
}

DoneButton::~DoneButton() { SHDoneButton(window_, SHDB_HIDE); }

LRESULT DoneButton::on_window_message(UINT message, WPARAM wparam, LPARAM /*lparam*/,
                                      bool& /*pass_on*/) {
    // A tap on Done arrives as a command with `IDOK` in the low word. `pass_on` keeps the value
    // the caller gave it.
    if (message == WM_COMMAND && LOWORD(wparam) == IDOK) {
        button_.click();
    }
    return 0;
}

}  // namespace vestor
