/*
 * Raises a fatal error directly and through the device's run, and expects a report containing
 * "Broken" both times.
 */
#include "foundation/os/fatal_error.h"
#include "tests/support/expect_fatal.h"
#include "tests/support/test_device.h"

namespace test {
namespace {

void fail() { os::fatal_error(u"Somewhere", u"Broken"); }

TEST(TestDeviceDeathTest, FatalReportDoesNotWaitForAnAnswerOnEitherThread) {
    TestDevice device;
    EXPECT_FATAL(fail(), "Broken");
    EXPECT_FATAL(device.run(fail), "Broken");
}

}  // namespace
}  // namespace test
