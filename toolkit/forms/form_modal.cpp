// How a form runs modally. The main form's loop is the program's main loop.
#include <optional>
#include <utility>

#include "foundation/kerno/stopwatch.h"
#include "foundation/os/log.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/form_impl.h"
#include "toolkit/forms/form_messages.h"
#include "toolkit/forms/modal_disabler.h"

namespace vestor {
namespace {

Form* current_form = nullptr;

void log_modal_step(int step) {
    os::log() << kerno::seconds_since_start() << " Form::do_modal: " << step << "\n";
}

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

Form* Form::current() { return current_form; }

void Form::do_modal() {
    Form* const outer = std::exchange(current_form, this);
    modal_ = true;
    log_modal_step(1);
    log_modal_step(2);
    set_active(true);
    log_modal_step(3);

    run_modal_loop(outer != nullptr);

    set_active(false);
    modal_ = false;
    current_form = outer;
    if (outer != nullptr) {
        outer->menus_changed();
    }
}

void Form::run_modal_loop(bool nested) {
    std::optional<ModalDisabler> disabler;
    if (owner_ != nullptr) {
        disabler.emplace(*this);
    }
    get_form_impl().update_menus();

    MSG message;
    while (!is_modal_run_over() && GetMessageW(message, HWND{}, 0, 0)) {
        pump_message(message);
    }
    if (is_modal_run_over()) {
        // An owner that was closed takes this form along.
        ShowWindow(get_window(), SW_HIDE);
    } else if (nested) {
        PostQuitMessage(static_cast<int>(message.wParam));
    }
    get_form_impl().forget_closing();
}

bool Form::is_modal_run_over() const {
    return (modal_ && get_form_impl().is_closed()) ||
           (owner_ != nullptr && owner_->is_modal_run_over());
}

}  // namespace vestor
