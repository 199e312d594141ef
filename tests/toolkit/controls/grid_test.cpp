/*
 * Drives the grid with taps, drags, keys and the wheel, and compares the recorded events,
 * selection, scroll position and painted areas with worked-out numbers. With the default skin five
 * rows of 20 fill the height of 100, and the twenty rows bring up a vertical bar that leaves the
 * cells 100 of the 110 width. A new column count needs a refresh() before the next paint; the last
 * test shows that leaving it out is fatal.
 */
#include <climits>

#include "tests/support/expect_fatal.h"
#include "tests/toolkit/controls/grid_fixture.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using kerno::Point;
using testing::ElementsAre;
using testing::IsEmpty;

// A negative width is a weight: of 100, {-1, -1, -2} gets 25, 25 and 50. Fixed widths come off
// first, so {20, -1, 0, 40} gives the second column 40, and {-1, 150} gives the first one 0 rather
// than less. What rounding leaves goes to the last column, as in 33, 33, 34, and two weights of
// INT_MIN must add up without overflow.
TEST(ColumnOffsets, NegativeWidthsShareWhatTheFixedOnesLeave) {
    const struct {
        std::vector<int> asked;
        std::vector<int> given;
    } cases[] = {
        {{}, {}},
        {{-1, -1, -1}, {33, 33, 34}},
        {{-1, -1, -2}, {25, 25, 50}},
        {{20, -1, 0, 40}, {20, 40, 0, 40}},
        {{-1, 150}, {0, 150}},
        {{INT_MIN, INT_MIN}, {50, 50}},
    };
    for (const auto& [asked, given] : cases) {
        vestor::ColumnOffsets columns;
        columns.distribute(asked, 100);
        std::vector<int> widths;
        for (int column = 0; columns.has(column); ++column) {
            widths.push_back(columns.width(column));
        }
        EXPECT_EQ(widths, given);
    }
}

class Grid : public GridTest {
protected:
    void set_columns(const std::vector<int>& widths) {
        grid.widths = widths;
        rows.columns = static_cast<int>(widths.size());
        grid.refresh();
    }
};

// The border takes 2 at either side, which leaves 106 for the cells, or 96 beside a vertical bar.
// One bar can bring on the other: five rows of 20 just fit into 100, but a width of 107 needs the
// horizontal bar, which leaves 90 and so calls for the vertical one too.
TEST_F(Grid, ShowsOnlyTheScrollBarsThatItsContentNeeds) {
    load_skin(skin("point BorderMin = 2, 0"));
    const struct {
        int rows;
        int width;
        bool vertical;
        bool horizontal;
    } cases[] = {
        {5, 106, false, false}, {6, 96, true, false}, {4, 107, false, true},
        {6, 97, true, true},    {5, 107, true, true},
    };
    for (const auto& [count, width, vertical, horizontal] : cases) {
        SCOPED_TRACE(testing::Message() << count << " rows " << width << " wide");
        rows.count = count;
        set_columns({width});
        EXPECT_EQ(grid.vertical_bar().is_visible(), vertical);
        EXPECT_EQ(grid.horizontal_bar().is_visible(), horizontal);
    }
    EXPECT_EQ(area_of(grid.vertical_bar()), (Area{98, 0, 10, 90}));
    EXPECT_EQ(area_of(grid.horizontal_bar()), (Area{2, 90, 96, 10}));
}

// Column 2 spans 120 to 180, so bringing it into the visible 100 scrolls by 80. The tap at x 45 is
// then at 125, 5 into column 2, and y 25 is 5 into the second visible row, 7 + 1 = 8.
TEST_F(Grid, ATapSelectsAndClicksTheCellUnderItWhereverTheGridIsScrolled) {
    set_columns({60, 60, 60});
    grid.set_scroll_position(7);
    grid.scroll_cell_into_view(2);
    device.tap(at(45, 25));
    EXPECT_THAT(events, ElementsAre("click 2,8"));
    EXPECT_EQ(last_event.offset, (Point{5, 5}));
    EXPECT_EQ(painted(device, grid, blue), (Area{0, 20, 100, 20}));

    grid.scroll_cell_into_view(1);
    EXPECT_EQ(grid.horizontal_bar().get_scroll_position(), 60);
}

TEST_F(Grid, DraggingMovesTheSelectionAndClicksWhereItEnds) {
    device.drag(at(50, 5), at(50, 45));
    EXPECT_THAT(events, ElementsAre("click 0,2"));
    // Ends below the grid, so no click is added, yet the selection has followed as far as the last
    // visible row.
    device.drag(at(50, 25), at(50, 150));
    EXPECT_THAT(events, ElementsAre("click 0,2"));
    EXPECT_EQ(grid.selected_row(), 4);
}

TEST_F(Grid, ATapBelowTheLastRowSelectsNothing) {
    rows.count = 2;
    grid.refresh();
    device.tap(at(50, 90));
    EXPECT_THAT(selections, IsEmpty());
    // The click is still reported, with the row count as its row and not the 4 that 90 / 20 would
    // give.
    EXPECT_THAT(events, ElementsAre("click 0,2"));
}

TEST_F(Grid, TheHeaderAndTheBandTakeTheirOwnPresses) {
    grid.header_height = 15;
    grid.band_width = 10;
    set_columns({-1, -1});
    device.tap(at(70, 5));
    // A drag from the header into the rows counts for neither: no header click and no selection.
    device.drag(at(30, 5), at(30, 50));
    device.tap(at(5, 40));
    EXPECT_THAT(events, ElementsAre("header 1"));
    EXPECT_EQ(grid.band_row, 1);
    EXPECT_THAT(selections, IsEmpty());
}

TEST_F(Grid, TheHighlightFollowsThePointerAndTheWheelUntilAKeyIsPressed) {
    device.pointer_move(at(50, 45));
    EXPECT_EQ(painted(device, grid, green), (Area{0, 40, 100, 20}));
    // Two steps scroll by six rows, so the row under the resting pointer goes from 2 to 8.
    form.on_wheel({50, 45}, -2);
    EXPECT_EQ(grid.get_highlight_row(), 8);
    device.pointer_move(at(150, 45));
    EXPECT_EQ(painted(device, grid, green), Area{});

    device.pointer_move(at(50, 45));
    device.press(VK_HOME);
    EXPECT_EQ(painted(device, grid, green), Area{});
}

TEST_F(Grid, KeysMoveTheSelectionAndKeepItInView) {
    // Each step starts from the state that the one before left. Without a selection Up and Down
    // scroll by the five visible rows, and Right or Enter selects the first visible one; with a
    // selection, Up, Down and the page keys move it by a single row.
    const struct {
        WPARAM key;
        int selected;
        int first_visible;
    } steps[] = {
        {VK_DOWN, -1, 5},   {VK_DOWN, -1, 10}, {VK_UP, -1, 5},      {VK_RIGHT, 5, 5},
        {VK_UP, 4, 4},      {VK_NEXT, 5, 4},   {VK_END, 19, 15},    {VK_DOWN, 19, 15},
        {VK_PRIOR, 18, 15}, {VK_LEFT, -1, 15}, {VK_RETURN, 15, 15}, {VK_HOME, 0, 0},
        {VK_UP, 0, 0},
    };
    for (const auto& [key, selected, first_visible] : steps) {
        device.press(key);
        EXPECT_EQ(grid.selected_row(), selected) << key;
        EXPECT_EQ(grid.get_scroll_position(), first_visible) << key;
    }
    EXPECT_THAT(selections, ElementsAre(5, 4, 5, 19, 18, -1, 15, 0));
    EXPECT_FALSE(grid.on_key_down(vestor::Key::Up));
}

TEST_F(Grid, HoldingTheStylusOrEnterAndTheMenuKeyAskForTheItemAction) {
    device.press(VK_APPS);
    EXPECT_EQ(last_event.point, (Point{20, 30}));
    device.tap_and_hold(at(50, 45));
    // Too short for an action; the wait shows that none comes late either.
    device.hold(VK_RETURN, 0.4s);
    device.wait(1s);
    EXPECT_THAT(events, ElementsAre("action -1,-1", "action 0,2"));

    device.hold(VK_RETURN, 2s);
    EXPECT_THAT(events, ElementsAre("action -1,-1", "action 0,2", "action -1,2"));
    EXPECT_EQ(last_event.point, (Point{20, 50}));
}

TEST_F(Grid, TheSelectionStaysOnItsRowWhenOthersComeAndGo) {
    // Two rows come or go after the given one. Removing after 1 takes rows 2 and 3, so 5 becomes
    // 3; removing after 3 takes 4 and 5, and the selection goes with them.
    const struct {
        bool inserted;
        int after;
        int selected;
    } cases[] = {{true, 2, 7}, {true, 5, 5}, {false, 1, 3}, {false, 3, -1}, {false, 5, 5}};
    for (const auto& [inserted, after, selected] : cases) {
        grid.select_row(5);
        if (inserted) {
            grid.on_rows_inserted(after, 2);
        } else {
            grid.on_rows_removed(after, 2);
        }
        EXPECT_EQ(grid.selected_row(), selected);
    }
}

TEST_F(Grid, AClickMayRunAModalScreenThatRemovesRows) {
    during_click = [this] {
        vestor::Form::message_box(&form, u"Delete", u"Gone");
        rows.count = 1;
        grid.refresh();
    };
    grid.set_scroll_position(10);
    device.tap(at(50, 45));
    ASSERT_TRUE(device.message_box());
    device.press(VK_RETURN);

    device.pointer_move(at(50, 5));
    // Just the tap is reported: losing the row to the refresh clears the selection without a
    // callback.
    EXPECT_THAT(selections, ElementsAre(12));
    EXPECT_FALSE(grid.has_selection());
    EXPECT_EQ(painted(device, grid, green), (Area{0, 0, 110, 20}));
}

TEST_F(Grid, AsksOnlyForTheVisibleRowsOfTheLongestList) {
    rows.count = INT_MAX;
    grid.refresh();
    device.settle();
    rows.asked.clear();
    device.press(VK_END);
    EXPECT_THAT(rows.asked,
                ElementsAre(INT_MAX - 5, INT_MAX - 4, INT_MAX - 3, INT_MAX - 2, INT_MAX - 1));
    EXPECT_EQ(painted(device, grid, yellow).bottom(), 90);
}

TEST_F(Grid, ARowHigherThanTheGridIsStillScrolledTo) {
    load_skin(skin("int ItemHeight = 150"));
    grid.select_row(3);
    EXPECT_EQ(grid.get_scroll_position(), 3);
}

TEST_F(Grid, StandsAnyNumberInItsSkin) {
    rows.count = 100'000;
    for (const std::string number : {"0", "-1", "2147483647", "-2147483647"}) {
        for (const std::string key : {"ItemHeight", "ScrollWidth"}) {
            SCOPED_TRACE(testing::Message() << key << " " << number);
            std::string bar;
            for (const char* bar_key : {"Min", "Page", "MinButtonSize"}) {
                bar.append(" int ").append(bar_key).append(" = ").append(number);
            }
            // Counts the requests of one combination by itself. A row height of zero or less must
            // not make the grid take the whole list of 100,000 for visible.
            rows.asked.clear();
            load_skin(skin("int " + key + " = " + number, bar));
            for (const WPARAM pressed : {VK_END, VK_APPS, VK_LEFT, VK_UP, VK_DOWN, VK_RIGHT}) {
                device.press(pressed);
            }
            device.drag(at(50, 45), at(50, 150));
            device.drag(at(105, 15), at(105, 150));
            // INT_MIN has no positive counterpart in an int, so simply negating the steps would
            // overflow.
            form.on_wheel({50, 45}, INT_MIN);
            EXPECT_LT(rows.asked.size(), 1000U);
        }
    }
}

TEST_F(Grid, AChangeOfColumnsWithoutARefreshIsFatal) {
    // The change is noticed when settle() paints and the grid finds two columns where its last
    // refresh found one.
    EXPECT_FATAL(
        {
            rows.columns = 2;
            grid.invalidate();
            device.settle();
        },
        "Number of items in grid grid had changed, but no refresh was called");
}

}  // namespace
}  // namespace test
