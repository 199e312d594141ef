#include <gmock/gmock.h>

#include "platform/api/shell.h"
#include "platform/shell/notice.h"
#include "tests/platform/shell/program_window.h"
#include "tests/support/test_device.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(MessageBox, TakesAllInputUntilItIsAnswered) {
    TestDevice device;
    ProgramWindow window;
    const std::function<void()> answers[] = {
        [&] { device.press(VK_RETURN); },
        [&] { device.press(VK_ESCAPE); },
        [&] { device.press(VK_TSOFT1); },
        [&] { device.tap_soft_key(u"OK"); },
    };
    for (const auto& answer : answers) {
        device.run([&] { MessageBoxW(window.handle(), u"Disk full", u"Dexaro", MB_OK); });
        device.type(u"a");
        device.tap({100, 40});
        EXPECT_EQ(device.message_box(), u"Disk full");
        answer();
        EXPECT_FALSE(device.is_running());
    }
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP, WM_LBUTTONDOWN, WM_LBUTTONUP}) {
        EXPECT_THAT(window.take(message), IsEmpty());
    }
}

TEST(MessageBox, ScrollsToTheEndOfALongText) {
    TestDevice device(platform::device_profiles[0]);
    const std::u16string text = std::u16string(40, u'\n') + std::u16string(60, u'W');
    device.run([&] { MessageBoxW({}, text, {}, MB_OK); });
    const auto shows_text = [&] {
        for (int y = 60; y < 170; ++y) {
            if (device.pixel({40, y}) != RGB(255, 255, 255)) {
                return true;
            }
        }
        return false;
    };

    EXPECT_FALSE(shows_text());
    for (int page = 0; page < 10; ++page) {
        device.press(VK_NEXT);
    }
    EXPECT_TRUE(shows_text());
    device.drag({80, 60}, {80, 200});
    EXPECT_FALSE(shows_text());
    device.tap_soft_key(u"OK");
}

TEST(MessageBox, ReturnsAtOnceWithoutADevice) { EXPECT_EQ(MessageBoxW({}, u"Lost", {}, MB_OK), 0); }

TEST(Notice, TakesNoInputAndGoesAwayByItself) {
    TestDevice device;
    ProgramWindow window;
    platform::show_notice(u"First");
    device.wait(2s);
    platform::show_notice(u"Second");

    const POINT on_notice{100, 270};
    EXPECT_NE(device.pixel(on_notice), RGB(255, 255, 255));
    device.tap(on_notice);
    device.press('A');
    EXPECT_EQ(window.take(WM_LBUTTONDOWN).size(), 1U);
    EXPECT_THAT(window.take(WM_KEYDOWN), ElementsAre('A'));

    device.wait(2s);
    EXPECT_EQ(device.notice(), u"Second");
    device.wait(2s);
    EXPECT_EQ(device.notice(), std::nullopt);
    EXPECT_EQ(device.pixel(on_notice), RGB(255, 255, 255));
}

TEST(Notice, MakesWayForAMessage) {
    TestDevice device;
    platform::show_notice(u"Calling");
    device.run([] { MessageBoxW({}, u"Text", {}, MB_OK); });
    EXPECT_EQ(device.notice(), std::nullopt);
}

}  // namespace
}  // namespace test
