/*
 * Checks the sizes, steps and limits of a scroll bar 100 long, with ends of 10 and a space of 80
 * between them. The fixture sets the range 0 to 100 and a page of 25, so the position stops at 75.
 * Reported positions are mostly compared as a whole list, so that a report without a change would
 * show.
 */
#include <climits>

#include "tests/toolkit/controls/painted_area.h"
#include "tests/toolkit/controls/scroll_kinds.h"
#include "toolkit/controls/control_scroll_bar.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ScrollBar : public PocketPcTest, public vestor::Listener {
protected:
    ScrollBar() {
        bar.set_range(0, 100);
        bar.set_page(25);
    }

    static std::string skin(const std::string& statements) {
        return skin_with("control bar { point Position = 20, 20 " + statements + "}", scroll_kinds);
    }

    POINT at(int y) const { return on_screen(form, {25, 20 + y}); }

    void on_scroll(vestor::Control& /*sender*/) override {
        positions.push_back(bar.get_scroll_position());
    }
    void on_click(vestor::Control& /*sender*/, const vestor::ClickEvent& /*event*/) override {
        ADD_FAILURE() << "A part of the bar clicked";
    }

    std::vector<int> positions;
    vestor::Form& form = open(skin("use bar(1) point Size = 10, 100"), this);
    vestor::ControlScrollBar& bar = add<vestor::ControlScrollBar>(form, u"bar");
};

TEST_F(ScrollBar, TheTrackShowsThePositionAndThePage) {
    bar.set_position(50);
    // The track is 8 of borders plus a quarter of the other 72, 26 in all, and can travel 54.
    // Position 50 of 75 moves it by 36, so it starts at 20 + 10 + 36 = 66.
    EXPECT_EQ(painted(device, bar, yellow), (Area{20, 66, 10, 26}));

    load_skin(skin("use bar(0) point Size = 100, 10"));
    EXPECT_EQ(painted(device, bar, yellow), (Area{66, 20, 26, 10}));

    bar.set_range(7, 7);
    EXPECT_EQ(painted(device, bar, yellow), (Area{30, 20, 80, 10}));
}

TEST_F(ScrollBar, KeepsThePageWithinTheRangeAndReportsOnlyChanges) {
    bar.set_position(95);
    bar.set_position(80);
    bar.set_page(40);
    bar.set_position(-5);
    bar.set_range(5, 3);
    // 95 stops at 75, and 80 then changes nothing. A page of 40 pulls the position back to 60, and
    // a range that ends before it starts shrinks to 5 alone, with no page.
    EXPECT_THAT(positions, ElementsAre(75, 60, 0, 5));
    EXPECT_EQ(bar.get_page(), 0);
}

TEST_F(ScrollBar, EndsStepByALineAndSpacesByAPage) {
    for (const int y : {95, 85, 85, 5, 12}) {
        device.tap(at(y));
    }
    EXPECT_THAT(positions, ElementsAre(1, 26, 51, 50, 25));
}

TEST_F(ScrollBar, AHeldPartRepeatsAfterAPauseUntilItIsReleased) {
    device.pointer_down(at(95));
    device.wait(0.55s);
    EXPECT_THAT(positions, ElementsAre(1));
    device.wait(0.2s);
    device.pointer_up(at(95));
    device.wait(1s);
    EXPECT_THAT(positions, ElementsAre(1, 2, 3));
}

TEST_F(ScrollBar, TheTrackFollowsThePointerAsFarAsItCanGo) {
    device.pointer_down(at(15));
    // Moving by 36 of the 54 gives 50 of 75; beyond either end the position stops at its limit.
    for (const int y : {15 + 36, 130, -10}) {
        device.pointer_move(at(y));
    }
    device.pointer_up(at(-10));
    device.pointer_move(at(30));
    EXPECT_THAT(positions, ElementsAre(50, 75, 0));
}

TEST_F(ScrollBar, SpansAllIntegersWithoutOverflow) {
    // The span of this range does not fit an int. The page makes INT_MAX - INT_MAX = 0 the last
    // position, which is where the drag past the end must stop.
    bar.set_range(INT_MIN, INT_MAX);
    bar.set_page(INT_MAX);
    bar.set_position(INT_MIN);
    for (const int y : {5, 85, 95, 12}) {
        device.tap(at(y));
    }
    device.drag(at(15), at(130));
    EXPECT_EQ(positions[0], INT_MIN);
    EXPECT_EQ(bar.get_scroll_position(), 0);
}

TEST_F(ScrollBar, WithoutALengthItLeavesNoPartLyingAround) {
    bar.set_rect({20, 20}, {10, 0});
    EXPECT_FALSE(bar.hit_test({2, 2}));
    EXPECT_FALSE(bar.hit_test({22, 22}));
}

}  // namespace
}  // namespace test
