/*
 * Points TMPDIR at a directory of its own while a death test runs, and back at that directory's
 * parent afterwards.
 */
#include "tests/support/expect_fatal.h"

#include <cstdlib>

#include "tests/support/test_device.h"

namespace test {

FatalTestScope::FatalTestScope() {
    // A mere fork would lose the program's thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv("TMPDIR", leftovers_.path().c_str(), 1);
}

FatalTestScope::~FatalTestScope() {
    ::setenv("TMPDIR", leftovers_.path().parent_path().c_str(), 1);
}

void FatalTestScope::dismiss_report() {
    // With no device there is no message box to close.
    if (TestDevice* const device = TestDevice::current()) {
        device->terminate();
    }
}

}  // namespace test
