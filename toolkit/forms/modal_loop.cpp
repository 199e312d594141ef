#include "toolkit/forms/modal_loop.h"

#include "toolkit/forms/form.h"
#include "toolkit/forms/form_impl.h"
#include "toolkit/forms/form_messages.h"

namespace vestor {
namespace {

void relay(HWND window, WPARAM key, WPARAM character) {
    SendMessageW(window, relayed_key_message, key,
                 is_text(character) ? static_cast<LPARAM>(character) : 0);
}

/// Joins a key-down with the character that it has just produced.
void relay_key(const MSG& message) {
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        MSG character;
        const bool typed = PeekMessageW(character, HWND{}, WM_CHAR, WM_CHAR, PM_REMOVE);
        relay(message.hwnd, message.wParam, typed ? character.wParam : 0);
    } else if (message.message == WM_CHAR) {
        relay(message.hwnd, message.wParam, message.wParam);
    }
}

void pump_message(const MSG& message) {
    TranslateMessage(message);
    DispatchMessageW(message);
    if (!is_smartphone()) {
        relay_key(message);
    }
}

}  // namespace

ModalLoop::ModalLoop(Form& form) : form_(form) {
    if (form.get_owner() == nullptr) {
        return;
    }
    for (const Form* const other : Form::live_forms()) {
        if (other != &form && IsWindowEnabled(other->get_window())) {
            disabled_.push_back(other->get_window());
        }
    }
    for (const HWND window : disabled_) {
        EnableWindow(window, false);
    }
}

ModalLoop::~ModalLoop() {
    form_.get_form_impl().forget_closing();
    for (const HWND window : disabled_) {
        EnableWindow(window, true);
    }
    const Form* const owner = form_.get_owner();
    if (owner != nullptr && IsWindowVisible(owner->get_window())) {
        owner->get_form_impl().bring_to_foreground();
    }
}

void ModalLoop::run(bool nested) {
    form_.get_form_impl().update_menus();
    MSG message;
    while (!is_over()) {
        if (!GetMessageW(message, HWND{}, 0, 0)) {
            if (nested) {
                PostQuitMessage(static_cast<int>(message.wParam));
            }
            return;
        }
        pump_message(message);
    }
    // An owner that was closed takes this form along.
    ShowWindow(form_.get_window(), SW_HIDE);
}

bool ModalLoop::is_over() const {
    for (const Form* form = &form_; form != nullptr; form = form->get_owner()) {
        if (form->is_modal() && form->get_form_impl().is_closed()) {
            return true;
        }
    }
    return false;
}

}  // namespace vestor
