/*
 * Puts a grab on the stack for as long as the object lives, and runs a nested message loop for it.
 */
#include "platform/windows/input_grab.h"

#include "platform/windows/window_system.h"

namespace platform {

InputGrab::InputGrab(HWND window) : window_(window) {
    ReleaseCapture();
    window_system().grabs.push(*this);
}

InputGrab::~InputGrab() {
    if (!has_windows()) {
        return;
    }
    if (window_system().grabs.innermost() == this) {
        window_system().pointer.drop_capture();
    }
    window_system().grabs.remove(*this);
}

void InputGrab::run() {
    MessagePump& pump = window_system().pump;
    if (const std::optional<int> exit_code = pump.dispatch_until([this] { return has_ended(); })) {
        // Posts the exit code again so that the loops further out end as well.
        PostQuitMessage(*exit_code);
    }
}

// A destroyed window ends its grab, even if nobody called `end`.
bool InputGrab::has_ended() const { return ended_ || !find_window(window_); }

}  // namespace platform
