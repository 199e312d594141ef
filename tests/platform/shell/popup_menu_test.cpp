#include <gmock/gmock.h>

#include "platform/api/menus.h"
#include "platform/graphics/rect.h"
#include "tests/platform/shell/program_window.h"
#include "tests/support/shell_contents.h"
#include "tests/support/test_device.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

HMENU make_menu() {
    const HMENU sort = CreatePopupMenu();
    AppendMenuW(sort, MF_CHECKED, 3, u"First name");
    AppendMenuW(sort, 0, 4, u"Last name");

    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, 0, 1, u"&New\tCtrl+N");
    AppendMenuW(menu, MF_GRAYED, 2, u"Call & text");
    AppendMenuW(menu, MF_SEPARATOR, 0, {});
    AppendMenuW(menu, MF_POPUP, static_cast<std::uintptr_t>(sort), u"Sort");
    AppendMenuW(menu, 0, 5, u"Exit");
    return menu;
}

class PopupMenuTest : public testing::Test {
protected:
    void open() {
        chosen.reset();
        device.run([this] {
            chosen = TrackPopupMenuEx(menu.get(), TPM_RETURNCMD, 0, 100, window.handle());
        });
    }

    void tap_item(std::u16string_view caption) {
        device.tap(center_of(shell_contents().menu, caption));
    }

    std::optional<UINT> chosen;
    TestDevice device;
    ProgramWindow window;
    UniqueMenu menu{make_menu()};
};

TEST_F(PopupMenuTest, KeysWalkAndChooseAndNeverReachTheProgram) {
    const struct {
        std::vector<WPARAM> keys;
        UINT chosen;
    } cases[] = {
        {{VK_RETURN}, 1},
        {{VK_UP, VK_RETURN}, 5},
        {{VK_END, VK_DOWN, VK_RETURN}, 1},
        {{VK_DOWN, VK_RETURN, VK_ESCAPE}, 0},
        {{VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}, 4},
        {{VK_UP, VK_UP, VK_RETURN, VK_RETURN}, 3},
        {{VK_UP, VK_UP, VK_RIGHT, VK_LEFT, VK_LEFT, VK_DOWN, VK_RETURN}, 5},
        {{VK_UP, VK_UP, VK_RIGHT, VK_BACK, VK_BACK, VK_DOWN, VK_RETURN}, 5},
        {{VK_UP, VK_UP, VK_RIGHT, VK_ESCAPE, VK_DOWN, VK_RETURN}, 5},
        {{VK_UP, VK_UP, VK_RIGHT, VK_TSOFT2}, 0},
    };
    window.take(WM_ACTIVATE);
    for (const auto& [keys, expected] : cases) {
        open();
        for (const WPARAM key : keys) {
            device.press(key);
        }
        EXPECT_EQ(chosen, expected) << testing::PrintToString(keys);
    }
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_ACTIVATE}) {
        EXPECT_THAT(window.take(message), IsEmpty());
    }
}

TEST_F(PopupMenuTest, TapsChooseAndATapOutsideOnlyDismisses) {
    open();
    EXPECT_THAT(device.menu(), ElementsAre(u"New", u"[Call & text]", u"-", u"Sort >", u"Exit"));
    const POINT first_item = center_of(shell_contents().menu, u"New");
    tap_item(u"Call & text");
    tap_item(u"Sort");
    EXPECT_THAT(device.menu(), ElementsAre(u"* First name", u"Last name"));
    tap_item(u"Last name");
    EXPECT_EQ(chosen, 4U);

    open();
    tap_item(u"Sort");
    device.tap(first_item);
    EXPECT_EQ(chosen, 1U);

    open();
    device.tap({230, 40});
    EXPECT_EQ(chosen, 0U);
    EXPECT_THAT(window.take(WM_LBUTTONDOWN), IsEmpty());
    EXPECT_THAT(window.take(WM_LBUTTONUP), IsEmpty());
}

TEST_F(PopupMenuTest, MayBeDestroyedWhileItIsOpen) {
    open();
    menu.reset();
    EXPECT_EQ(platform::Shell::current()->menus().size(), 0U);
    device.choose({u"Sort", u"Exit"});
    EXPECT_EQ(chosen, 5U);
}

TEST_F(PopupMenuTest, DoesNotOpenWithNothingToSelect) {
    while (DeleteMenu(menu.get(), 0, MF_BYPOSITION)) {
    }
    EXPECT_EQ(platform::Shell::current()->menus().size(), 1U);
    AppendMenuW(menu.get(), MF_SEPARATOR, 0, {});
    open();
    EXPECT_EQ(chosen, 0U);
}

TEST(LongMenu, StaysOnEveryScreenAndScrollsByKeyAndByDrag) {
    constexpr UINT count = 16;
    for (const platform::DeviceProfile& profile : platform::device_profiles) {
        UINT chosen = 0;
        TestDevice device(profile);
        const UniqueMenu menu(CreatePopupMenu());
        for (UINT id = 1; id <= count; ++id) {
            AppendMenuW(menu.get(), 0, id, id == count ? u"Last" : std::u16string(100, u'W'));
        }
        device.run([&] { chosen = TrackPopupMenuEx(menu.get(), TPM_RETURNCMD, 900, -50, {}); });

        device.press(VK_UP);
        const RECT last = shell_contents().menu.back().area;
        EXPECT_FALSE(platform::is_empty(last));
        EXPECT_EQ(platform::intersection(last, profile.work_area()), last);

        device.press(VK_DOWN);
        EXPECT_TRUE(platform::is_empty(shell_contents().menu.back().area));
        device.drag(center_of(last), {center_of(last).x, 0});
        device.drag(center_of(last), {center_of(last).x, 0});
        device.tap(center_of(shell_contents().menu, u"Last"));
        EXPECT_EQ(chosen, count);
    }
}

}  // namespace
}  // namespace test
