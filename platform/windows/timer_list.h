#pragma once

#include <optional>
#include <vector>

#include "platform/kernel/clock.h"
#include "platform/windows/display.h"
#include "platform/windows/message_filter.h"

namespace platform {

/// The windows' repeating timers.
class TimerList {
public:
    explicit TimerList(const Clock& clock) : clock_(clock) {}

    void set(HWND window, WPARAM id, Clock::Time period);
    bool kill(HWND window, WPARAM id);
    void kill_all(HWND window);

    /// The `WM_TIMER` of the timer that has been due longest, which starts its next period. Periods
    /// that were missed are not made up for.
    std::optional<MSG> take_due(const MessageFilter& filter);
    Timeout time_to_next(const MessageFilter& filter);

private:
    struct Timer {
        HWND window;
        WPARAM id;
        Clock::Time period;
        Clock::Time due;
    };

    Timer* earliest(const MessageFilter& filter);

    const Clock& clock_;
    std::vector<Timer> timers_;
};

}  // namespace platform
