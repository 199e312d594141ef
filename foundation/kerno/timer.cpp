/*
 * Turns a delay into a tick-count deadline, lists the timer with the scheduler, and takes it out
 * again on cancel.
 */
#include "foundation/kerno/timer.h"

#include <algorithm>
#include <limits>

#include "foundation/os/application.h"

namespace kerno {

void Timer::Impl::start(double seconds) {
    constexpr double longest = std::numeric_limits<int>::max();
    cancel();
    // The cap keeps the signed difference in `remaining` from turning negative early; 2.5 seconds
    // add 2500, a negative time adds 0.
    deadline_ = GetTickCount() + static_cast<DWORD>(std::clamp(seconds * 1000, 0.0, longest));
    set_active();

    CActiveScheduler& scheduler = os::Application::instance()->scheduler();
    scheduler.timers_.push_back(this);
    scheduler.sweep_timers();
}

void Timer::Impl::RunL() { owner_.listener_.on_timer(owner_); }

void Timer::Impl::DoCancel() {
    CActiveScheduler& scheduler = os::Application::instance()->scheduler();
    if (std::erase(scheduler.timers_, this) > 0) {
        scheduler.notify(*this);
    }
}

}  // namespace kerno
