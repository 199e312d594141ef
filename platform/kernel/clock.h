#pragma once

#include <atomic>
#include <chrono>

namespace platform {

/// The device's time, which never runs backwards. Any thread may read it.
class Clock {
public:
    using Time = std::chrono::milliseconds;

    virtual ~Clock() = default;

    /// The time since some fixed moment in the past.
    virtual Time now() const = 0;
};

class RealClock final : public Clock {
public:
    Time now() const override {
        return std::chrono::floor<Time>(std::chrono::steady_clock::now().time_since_epoch());
    }
};

/// Stands still until it is moved.
class ManualClock final : public Clock {
public:
    /// Not zero by default: no device has been up for no time at all.
    explicit ManualClock(Time start = std::chrono::hours(1)) : now_(start.count()) {}

    Time now() const override { return Time(now_.load()); }
    void advance(Time duration) { now_ += duration.count(); }

private:
    std::atomic<Time::rep> now_;
};

}  // namespace platform
