#pragma once

#include "platform/api/types.h"

namespace platform {

/// Gives one of the shell's top-level windows all input while it lives, without activating it or
/// telling the program that it has lost the focus. Grabs nest; the innermost one counts.
///
/// Keys go to the window, or to the one of its children that `SetFocus` names after the grab began.
/// The pointer goes to whatever is under it among the window, its children and the windows that it
/// owns, and from everywhere else to the window itself, with a point outside it.
///
/// A key or a press belongs to whoever saw it go down. So the release of the key that ends a grab
/// is swallowed, and that of the key that began it is kept for the program until the grab is over.
/// Whoever has the capture loses it when a grab begins.
///
/// The desktop's close button sends the window `WM_CLOSE`, which must not reach `DefWindowProcW`
/// unless the window is to be destroyed. If the grab has ended by the time that returns, closing
/// goes on outwards; if not, it was refused. The handler may ask in a grab of its own. A signal
/// ends every grab without a message.
class InputGrab {
public:
    explicit InputGrab(HWND window);
    InputGrab(const InputGrab&) = delete;
    InputGrab& operator=(const InputGrab&) = delete;
    ~InputGrab();

    /// Translates and dispatches all messages, the program's too, until `end`, a signal, `WM_QUIT`
    /// (which stays pending) or the window's destruction.
    void run();

    /// `run` returns once the message being handled is done, and any inner grab is over.
    void end() { ended_ = true; }
    bool has_ended() const;

    HWND window() const { return window_; }

private:
    HWND window_;
    bool ended_ = false;
};

}  // namespace platform
