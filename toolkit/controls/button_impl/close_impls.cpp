/*
 * Both close buttons answer a click by posting `WM_CLOSE` to their form's window.
 */
#include "toolkit/controls/button_impl/close_impls.h"

#include "foundation/os/log.h"
#include "platform/api/messages.h"
#include "toolkit/controls/control_button_base.h"
#include "toolkit/forms/form.h"

namespace vestor {
namespace {

void post_close(const Control& button, std::string_view sender) {
    os::log() << sender << " WM_CLOSE sent\n";
    // Posting returns at once. Sending would run the close handling inside the click, while the
    // button is still in use.
    PostMessageW(button.get_form().get_window(), WM_CLOSE, 0, 0);
}

}  // namespace

void ControlButtonImplClosePocket::on_click(const ClickEvent& /*event*/) {
    post_close(get_owner(), "ControlButtonImplClosePocket");
}

void ControlButtonCloseSmartphone::on_click(const ClickEvent& /*event*/) {
    post_close(get_owner(), "ControlButtonCloseSmartphone");
}

}  // namespace vestor
