#pragma once

#include "foundation/kerno/active.h"
#include "platform/api/system.h"

namespace kerno {

/// Calls its listener once, on the UI thread, when its time has passed.
class Timer : Nocopy {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        /// The timer is no longer running, and may be started again.
        virtual void on_timer(Timer& timer) = 0;
    };

    /// The timer as the scheduler sees it.
    class Impl final : public CActive {
    public:
        explicit Impl(Timer& owner) : CActive(2), owner_(owner) {}

        void start(double seconds);
        /// Milliseconds; right across the wrap of the tick count.
        int remaining(DWORD now) const { return static_cast<int>(deadline_ - now); }

    private:
        void RunL() override;
        void DoCancel() override;

        Timer& owner_;
        DWORD deadline_ = 0;
    };

    explicit Timer(Listener& listener) : listener_(listener) {}
    ~Timer() { stop(); }

    /// A running timer starts anew. The longest time is about 24 days.
    void start(double seconds) { impl_.start(seconds); }
    /// The listener will not hear of the start that this ends, even if its time has passed.
    void stop() { impl_.cancel(); }
    bool is_running() const { return impl_.is_active(); }

private:
    Listener& listener_;
    Impl impl_{*this};
};

}  // namespace kerno
