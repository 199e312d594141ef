#include "tests/faults/system_call_faults.h"

#include <array>
#include <cassert>
#include <cstddef>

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

/// Whether this call is the one to fail; sets `errno` if so.
bool fails(SystemCall call) {
    if (!plan.armed) {
        return false;
    }
    const int ordinal = ++plan.counts[static_cast<std::size_t>(call)];
    if (plan.failed || call != plan.call || ordinal != plan.ordinal) {
        return false;
    }
    plan.failed = true;
    errno = plan.error;
    return true;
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

}  // namespace test

// The linker sends the project's calls here (see --wrap in the build), and `__real_` to the C
// library.
extern "C" {

ssize_t __real_write(int file, const void* bytes, size_t size);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

ssize_t __wrap_write(int file, const void* bytes, size_t size) {
    return test::fails(test::SystemCall::Write) ? -1 : __real_write(file, bytes, size);
}

int __wrap_fsync(int file) { return test::fails(test::SystemCall::Sync) ? -1 : __real_fsync(file); }

int __wrap_rename(const char* from, const char* to) {
    return test::fails(test::SystemCall::Rename) ? -1 : __real_rename(from, to);
}
}
