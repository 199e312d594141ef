/*
 * Checks the limits on an application's name and number, and what its end logs and releases.
 */
#include <gmock/gmock.h>

#include "foundation/os/application.h"
#include "platform/kernel/kernel.h"
#include "tests/support/expect_fatal.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_device.h"

namespace os {
namespace {

TEST(Application, RefusesALongNameAndASecondOfItsKind) {
    const test::TestDevice device;
    EXPECT_FATAL(Application(HINSTANCE{}, std::u16string(27, u'x')), "name is too long");

    // Stays alive to the end of the test, so that the next one meets it.
    const Application application(HINSTANCE{}, std::u16string(26, u'x'));
    EXPECT_FATAL(Application(HINSTANCE{}, u"Second"), "instance != 0 @ Application::Application");
}

TEST(Application, EndingBeforeItsStartUpIsOverLogsEachStepAndFreesTheMutex) {
    const test::TestDevice device;
    const std::size_t handles = platform::Kernel::handle_count();

    // The temporary dies inside the lambda, so the lines of its destructor are captured too.
    const std::string log =
        test::log_of([] { Application(HINSTANCE{}, u"Test").find_running_instance(u""); });

    // Demands exactly four lines but leaves their order open.
    EXPECT_THAT(log, testing::MatchesRegex("([0-9]+ Application::~Application [1-4]\n){4}"));
    EXPECT_EQ(platform::Kernel::handle_count(), handles);
}

}  // namespace
}  // namespace os
