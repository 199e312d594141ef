#pragma once

#include "platform/api/messages.h"

namespace platform {

/// What the window system tells and asks the shell. `SHRecognizeGesture` and the closing of modal
/// screens (see `InputGrab`) are the window system's own business.
class ShellHooks {
public:
    /// Another of the program's windows, or none, is active now; called before it hears of that.
    /// Also called when the active window's title has changed.
    virtual void on_active_window_changed() = 0;

    /// First pick of a `WM_KEYDOWN` or `WM_KEYUP`, addressed to the focus if there is one. `screen`
    /// is the innermost grab's window, or else the active window; it may be null.
    ///
    /// Returns the message to deliver: `key` itself, the key readdressed to a bar, a `WM_HOTKEY`,
    /// or one without a window to drop it. Runs inside `GetMessageW`, so it should not send
    /// anything.
    virtual MSG route_key(HWND screen, const MSG& key) = 0;

protected:
    ~ShellHooks() = default;
};

}  // namespace platform
