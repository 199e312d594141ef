/*
 * Keeps repeating timers in an unsorted list, each with the time at which it is next due, and
 * makes a `WM_TIMER` only when asked for one. `take_due` and `time_to_next` both choose through
 * `earliest`, so with the same filter the wait that one returns ends when the other has a message
 * to give. A window and an id together name a timer, and setting it again replaces it.
 */
#include "platform/windows/timer_list.h"

#include <algorithm>

#include "platform/windows/window_system.h"

namespace platform {

void TimerList::set(HWND window, WPARAM id, Clock::Time period) {
    // A period of nothing would be due for ever, and the program would never sleep.
    period = std::max(period, Clock::Time(1));
    kill(window, id);
    timers_.push_back({window, id, period, clock_.now() + period});
}

bool TimerList::kill(HWND window, WPARAM id) {
    return std::erase_if(timers_, [&](const Timer& timer) {
               return timer.window == window && timer.id == id;
           }) > 0;
}

void TimerList::kill_all(HWND window) {
    std::erase_if(timers_, [&](const Timer& timer) { return timer.window == window; });
}

std::optional<MSG> TimerList::take_due(const MessageFilter& filter) {
    Timer* const timer = earliest(filter);
    const Clock::Time now = clock_.now();
    if (timer == nullptr || timer->due > now) {
        return std::nullopt;
    }
    // Counted from now, not from the old due time: with a period of 100, a timer due at 1000 but
    // taken at 1350 is next due at 1450.
    timer->due = now + timer->period;
    return MSG{timer->window, WM_TIMER, timer->id, 0};
}

Timeout TimerList::time_to_next(const MessageFilter& filter) {
    const Timer* const timer = earliest(filter);
    if (timer == nullptr) {
        return std::nullopt;
    }
    // An overdue timer gives zero, never a negative wait.
    return std::max(timer->due - clock_.now(), Clock::Time::zero());
}

TimerList::Timer* TimerList::earliest(const MessageFilter& filter) {
    Timer* found = nullptr;
    for (Timer& timer : timers_) {
        if (filter.admits(timer.window, WM_TIMER) && (found == nullptr || timer.due < found->due)) {
            found = &timer;
        }
    }
    return found;
}

}  // namespace platform

using namespace platform;

bool SetTimer(HWND window, WPARAM id, UINT milliseconds) {
    if (!find_window(window)) {
        return false;
    }
    window_system().timers.set(window, id, Clock::Time(milliseconds));
    return true;
}

bool KillTimer(HWND window, WPARAM id) {
    return find_window(window) && window_system().timers.kill(window, id);
}
