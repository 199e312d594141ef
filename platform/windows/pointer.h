#pragma once

#include <chrono>
#include <optional>

#include "platform/api/messages.h"
#include "platform/windows/grab_stack.h"
#include "platform/windows/input_event.h"

namespace platform {

struct WindowSystem;

/// Turns pointer events into messages, and keeps the capture.
class Pointer {
public:
    /// How long a press has to last to be tap-and-hold.
    static constexpr std::chrono::milliseconds hold_time{500};

    explicit Pointer(WindowSystem& system) : system_(system) {}

    /// None for an event that nobody gets. A press activates the program's window under it.
    std::optional<MSG> message_for(const PointerEvent& event);

    /// Waits until the press that is being handled proves to be tap-and-hold or not. If it does,
    /// its release is swallowed.
    bool await_hold();

    HWND capture() const { return capture_; }
    /// Tells the window that had it.
    void set_capture(HWND window);
    /// Tells nobody, for a window that may be half destroyed.
    void drop_capture() { capture_ = {}; }

private:
    struct Press {
        PointerEvent event;
        GrabStack::Holder holder;
    };

    HWND target_at(POINT point) const;
    UINT begin_press(const PointerEvent& event, HWND target);
    bool rules_out_hold(const InputEvent& event, POINT pressed_at) const;

    WindowSystem& system_;
    HWND capture_{};
    HWND last_target_{};
    HWND last_pressed_{};
    std::optional<Press> press_;
};

}  // namespace platform
