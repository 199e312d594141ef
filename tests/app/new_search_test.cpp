/*
 * Checks which actions send a scrolled list back to its top and which leave it in place. The tests
 * write sixty cards, scroll away from row 0, act through keys, taps or menus, and read the scroll
 * position again. A new search, whether by typing, erasing or steering the cross, must end at row
 * 0, while an edit or another name order must keep the row.
 */
#include <functional>

#include "tests/app/app_fixture.h"

namespace test {
namespace {

using namespace std::chrono_literals;

using NewSearch = AppFixture;
INSTANTIATE_TEST_SUITE_P(Devices, NewSearch, three_devices);

/// Twenty names under each of A, B and D: several pages on every screen.
std::vector<std::string> long_list() {
    std::vector<std::string> names;
    for (const char* first : {"Ada", "Bea", "Dan"}) {
        for (int number = 10; number < 30; ++number) {
            names.push_back(std::string(first) + ' ' + std::to_string(number));
        }
    }
    return names;
}

int top_row() { return RunningApp::result().grid().get_scroll_position(); }

POINT erase_button() { return RunningApp::point_of({u"Result", u"Tools", u"btnErase"}); }

TEST_P(NewSearch, StartsAtItsFirstMatchWhereverTheListWasScrolled) {
    write_contacts(long_list());
    // The numbers run from 10 to 29, so a typed 3 can match no number, only the D of Dan: row 0 is
    // then "Dan 10".
    const struct {
        std::string_view panel;
        std::u16string_view typed_before;
        std::function<void()> search;
        std::u16string_view first_match;
    } cases[] = {
        {"None", u"", [this] { device.type(u"b"); }, u"Bea 10"},
        {"None", u"b", [this] { device.press(VK_BACK); }, u"Ada 10"},
        {"None", u"d", [this] { device.tap(erase_button()); }, u"Ada 10"},
        {"None", u"", [this] { device.press(VK_TSOFT1); }, u"Ada 10"},
        {"Smartphone", u"", [this] { device.type(u"3"); }, u"Dan 10"},
        {"Smartphone", u"", [this] { device.type(u"d"); }, u"Dan 10"},
        {"Smartphone", u"b", [this] { device.press(VK_BACK); }, u"Ada 10"},
        {"Smartphone", u"3", [this] { device.hold(VK_BACK, 0.4s); }, u"Ada 10"},
    };
    for (int index = 0; const auto& [panel, typed_before, search, first_match] : cases) {
        SCOPED_TRACE(testing::Message() << "case " << index++);
        start_with("panel='" + std::string(panel) + "'");
        device.type(typed_before);
        press({VK_DOWN, VK_DOWN});
        // Without this, a list that never scrolled would pass the check for 0 below.
        ASSERT_GT(top_row(), 0);

        search();
        EXPECT_EQ(top_row(), 0);
        // Row 0 alone would also fit a list that was not filtered again; the selected name shows
        // whose matches are listed.
        device.press(VK_RIGHT);
        EXPECT_EQ(selection(), first_match);
        stop();
    }
}

TEST_P(NewSearch, TheCrossStartsOneAtTheTopToo) {
    write_contacts(long_list());
    start_with("panel='T'");
    // Its arrow keys steer the cursor, so the list is scrolled as by its scroll bar.
    result().grid().set_scroll_position(10);
    device.tap(point_of({u"FilterT", u"chkEnter"}));
    // Ticking the box must not scroll by itself, or the 0 below would say nothing about the cross.
    EXPECT_EQ(top_row(), 10);

    press({VK_LEFT, VK_UP});
    device.wait(0.4s);
    EXPECT_EQ(typed(), u"3");
    EXPECT_EQ(top_row(), 0);
}

TEST_P(NewSearch, AnEditOrANewNameOrderKeepsThePlaceInTheList) {
    write_contacts(long_list());
    start();
    device.type(u"b");
    press({VK_DOWN, VK_DOWN});
    const int place = top_row();
    ASSERT_GT(place, 0);

    press({VK_RIGHT, VK_RETURN});
    choose({u"Edit"});
    press({VK_TAB, VK_TAB, VK_TAB});
    device.type(u"9");
    press({VK_TSOFT1, VK_ESCAPE});
    EXPECT_EQ(top_row(), place);

    // The text stays B throughout, so this is still the same search and its place holds.
    choose({u"Name order", u"Last name first"});
    EXPECT_EQ(top_row(), place);
    EXPECT_EQ(typed(), u"B");
}

}  // namespace
}  // namespace test
