/*
 * Lets a test fail a chosen write, sync or rename, or run work just before a file lock. The two
 * classes hold no state of their own: their constructors fill thread-local variables, the
 * `__wrap_` functions read these on the calling thread, and the destructors clear them. So an
 * object must be made and destroyed on the thread whose calls it affects, with one of each class
 * at a time.
 */
#include "tests/faults/system_call_faults.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <utility>

#include <sys/types.h>

namespace test {
namespace {

struct Plan {
    bool armed = false;
    SystemCall call = SystemCall::Write;
    int ordinal = 0;
    int error = 0;
    bool failed = false;
    std::array<int, 3> counts{};
};

thread_local Plan plan;

thread_local std::function<void()> before_lock;
thread_local bool has_run_before_lock = false;

/// Whether this call is the one to fail; sets `errno` if so.
bool fails(SystemCall call) {
    if (!plan.armed) {
        return false;
    }
    // Counts before comparing, so calls that go through count too. With Write and ordinal 2, the
    // first write goes through, the second fails and later ones go through. Counts start at 1, so
    // ordinal 0 matches no call.
    const int ordinal = ++plan.counts[static_cast<std::size_t>(call)];
    if (plan.failed || call != plan.call || ordinal != plan.ordinal) {
        return false;
    }
    plan.failed = true;
    errno = plan.error;
    return true;
}

/// Runs what comes before the lock, and nothing that it starts in turn.
void before_locking() {
    // The slot is emptied before the callback runs, so a lock that the callback takes finds
    // nothing here and does not recurse.
    if (const std::function<void()> meanwhile = std::exchange(before_lock, {})) {
        meanwhile();
        has_run_before_lock = true;
    }
}

}  // namespace

SystemCallFaults::SystemCallFaults(SystemCall call, int ordinal, int error) {
    assert(!plan.armed);
    plan = {.armed = true, .call = call, .ordinal = ordinal, .error = error};
}

SystemCallFaults::~SystemCallFaults() { plan = {}; }

int SystemCallFaults::count(SystemCall call) const {
    return plan.counts[static_cast<std::size_t>(call)];
}

bool SystemCallFaults::has_failed() const { return plan.failed; }

BeforeNextLock::BeforeNextLock(std::function<void()> meanwhile) {
    assert(!before_lock && !has_run_before_lock);
    before_lock = std::move(meanwhile);
}

BeforeNextLock::~BeforeNextLock() {
    before_lock = {};
    has_run_before_lock = false;
}

bool BeforeNextLock::has_run() const { return has_run_before_lock; }

}  // namespace test

// The linker sends the project's calls here (see --wrap in the build), and `__real_` to the C
// library.
extern "C" {

ssize_t __real_write(int file, const void* bytes, size_t size);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);
int __real_flock(int file, int operation);

ssize_t __wrap_write(int file, const void* bytes, size_t size) {
    return test::fails(test::SystemCall::Write) ? -1 : __real_write(file, bytes, size);
}

int __wrap_fsync(int file) { return test::fails(test::SystemCall::Sync) ? -1 : __real_fsync(file); }

int __wrap_rename(const char* from, const char* to) {
    return test::fails(test::SystemCall::Rename) ? -1 : __real_rename(from, to);
}

int __wrap_flock(int file, int operation) {
    test::before_locking();
    return __real_flock(file, operation);
}
}
