#pragma once

#include <cerrno>
#include <functional>

namespace test {

/// The calls by which a file reaches the disk. The fault tests' program is linked so that the
/// project's own calls of these go through here first.
enum class SystemCall { Write, Sync, Rename };

/// Makes the `ordinal`th call of `call` on this thread fail with `error`, as a full disk or a
/// failing device would, and counts the calls of each kind meanwhile. Calls on other threads, and
/// all calls once this is gone, go through.
class SystemCallFaults {
public:
    /// Fails nothing, and only counts.
    SystemCallFaults() : SystemCallFaults(SystemCall::Write, 0) {}
    SystemCallFaults(SystemCall call, int ordinal, int error = ENOSPC);
    SystemCallFaults(const SystemCallFaults&) = delete;
    SystemCallFaults& operator=(const SystemCallFaults&) = delete;
    ~SystemCallFaults();

    int count(SystemCall call) const;
    bool has_failed() const;
};

/// Runs `meanwhile` once, just before this thread's next lock of a file, as another process might.
/// The locks themselves all go through.
class BeforeNextLock {
public:
    explicit BeforeNextLock(std::function<void()> meanwhile);
    BeforeNextLock(const BeforeNextLock&) = delete;
    BeforeNextLock& operator=(const BeforeNextLock&) = delete;
    ~BeforeNextLock();

    bool has_run() const;
};

}  // namespace test
