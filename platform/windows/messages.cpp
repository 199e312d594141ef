/*
 * Implements the calls with which a program posts, sends, fetches and handles messages. Posting
 * leaves the message in the mailbox, while sending calls the window's procedure directly, on the
 * caller's stack. Fetching goes through the pump, and DispatchMessageW hands the result to
 * SendMessageW. DefWindowProcW supplies the default effects.
 */
#include "platform/api/messages.h"

#include "platform/windows/shell_hooks.h"
#include "platform/windows/window_system.h"

using namespace platform;

namespace {

bool never() { return false; }

/// A filter for a window that is gone would wait for ever.
bool can_ask_for(HWND window) { return window == HWND{} ? has_windows() : !!find_window(window); }

}  // namespace

bool PostMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return Mailbox::post({window, message, wparam, lparam});
}

void PostQuitMessage(int exit_code) {
    if (has_windows()) {
        window_system().pump.post_quit(exit_code);
    }
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (const WindowRef target = find_window(window)) {
        return CallWindowProcW(target->procedure, window, message, wparam, lparam);
    }
    // A handle that is not the program's own may stand for another process's window, as given out
    // by OtherInstances::find_windows. This is the one message that crosses over.
    if (message == WM_COPYDATA && lparam != 0 && has_windows()) {
        return window_system().other_instances.send_copy_data(
            window, *from_lparam<const COPYDATASTRUCT>(lparam));
    }
    return 0;
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wparam,
                        LPARAM lparam) {
    return procedure != nullptr ? procedure(window, message, wparam, lparam) : 0;
}

LRESULT DispatchMessageW(const MSG& message) {
    return SendMessageW(message.hwnd, message.message, message.wParam, message.lParam);
}

bool GetMessageW(MSG& message, HWND window, UINT first, UINT last) {
    // This quit is what the caller sees if the window is gone, so its message loop ends instead of
    // sleeping.
    message = {{}, WM_QUIT};
    if (can_ask_for(window)) {
        message = window_system().pump.get({window, first, last}, never).value_or(message);
    }
    return message.message != WM_QUIT;
}

bool PeekMessageW(MSG& message, HWND window, UINT first, UINT last, UINT /*flags*/) {
    if (!can_ask_for(window)) {
        return false;
    }
    const MessageFilter filter{window, first, last};
    const std::optional<MSG> next = window_system().pump.peek(filter, never);
    if (!next) {
        return false;
    }
    // The pump has already taken the quit out, whatever the filter. Posting its exit code again
    // keeps it for a later call. A filter for one window, for example, refuses it because a quit
    // has no window.
    if (next->message == WM_QUIT && !filter.admits({}, WM_QUIT)) {
        PostQuitMessage(static_cast<int>(next->wParam));
        return false;
    }
    message = *next;
    return true;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const WindowRef target = find_window(window);
    if (!target) {
        return 0;
    }
    switch (message) {
    case WM_ACTIVATE:
        if (wparam != WA_INACTIVE) {
            SetFocus(window);
        }
        break;
    case WM_SETTEXT:
        target->text = lparam != 0 ? from_lparam<const char16_t>(lparam) : u"";
        if (ShellHooks* const shell = window_system().shell;
            shell != nullptr && window == GetForegroundWindow()) {
            shell->on_active_window_changed();
        }
        return 1;
    // Without this, a window that does not paint itself would stay invalid, and the pump would
    // return its WM_PAINT over and over.
    case WM_PAINT: target->invalid = {}; break;
    case WM_CLOSE: DestroyWindow(window); break;
    default: break;
    }
    return 0;
}
