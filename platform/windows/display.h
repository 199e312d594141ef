#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/api/input.h"
#include "platform/windows/input_event.h"

namespace platform {

class Surface;

/// How long to wait at most, on the device's clock; none is for ever.
using Timeout = std::optional<std::chrono::milliseconds>;

/// All that the device needs of the desktop it is shown on. UI thread only, but for `wake`.
class Display {
public:
    virtual ~Display() = default;

    /// `screen` differs from the frame before only within `changed`, and stays valid and unchanged
    /// until the next frame.
    virtual void show(const Surface& screen, const RECT& changed) = 0;

    /// The oldest input not yet taken. Does not wait.
    virtual std::optional<InputEvent> take_input() = 0;
    /// Sleeps until there is input, `wake` is called or the time is up. May return early.
    virtual void wait(Timeout timeout) = 0;
    /// Ends the current or else the next `wait`. Any thread.
    virtual void wake() = 0;

    virtual std::optional<std::u16string> clipboard_text() = 0;
    virtual void set_clipboard_text(std::u16string_view text) = 0;

    virtual void set_cursor(CursorId cursor) = 0;
    /// Brings the screen in front of the desktop's other windows, also from being minimised.
    virtual void raise() = 0;
};

}  // namespace platform
