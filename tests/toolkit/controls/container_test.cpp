/*
 * Exercises what a form does for its children: it anchors them, moves the focus among them, picks
 * the one that gets a tap, keeps a press with its control, runs their timers and refuses a second
 * control with the same id. The children are probes that note what reaches them, and take() hands
 * over the notes and clears them, so each check sees only what happened since the last one.
 */
#include "tests/support/expect_fatal.h"
#include "tests/support/probes.h"
#include "tests/support/toolkit_fixture.h"

namespace vestor {
namespace {

using kerno::Point;
using test::ControlProbe;
using test::Lines;

// Controls a and b overlap between x 20 and 40. The tab order is a, c, b, unlike the order of
// declaration, so a walk by declaration would fail.
constexpr std::string_view skin = R"(
    form Main {
        point Size = 200, 200
        int StartPosition = 3
        control a { point Position = 0, 0    point Size = 40, 40  int TabOrder = 1
                    picture Focus = solid #FF0000 }
        control b { point Position = 20, 0   point Size = 40, 40  int TabOrder = 3 }
        control c { point Position = 160, 0  point Size = 40, 40  int TabOrder = 2
                    string AnchorX = "MAX_SIDE"  string AnchorY = "BOTH_SIDE" }
        control hidden { int Visible = 0 }
        control disabled { int Enabled = 0 }
    })";

class ContainerTest : public test::PocketPcTest {
protected:
    // The form must come first, as the initialisers below use it. The order of the add calls
    // matters too: a is older than b, which decides which of them is on top.
    Form& form = open(skin);
    ControlProbe& hidden = add<ControlProbe>(form, u"hidden");
    ControlProbe& disabled = add<ControlProbe>(form, u"disabled");
    ControlProbe& a = add<ControlProbe>(form, u"a");
    ControlProbe& b = add<ControlProbe>(form, u"b");
    ControlProbe& c = add<ControlProbe>(form, u"c");
    const POINT overlap = test::on_screen(form, {30, 10});
};

TEST_F(ContainerTest, AnchorsFollowTheFormsSize) {
    // The skin is drawn for 200 by 200. Here c has moved right by 40 and grown by 68, which fits a
    // form of 240 by 268: c keeps its distance of 0 to the right edge and of 160 to the bottom,
    // and 268 - 160 is 108.
    EXPECT_EQ(c.get_position(), (Point{200, 0}));
    EXPECT_EQ(c.get_size(), (Point{40, 108}));
    form.move_window({}, {200, 200});
    EXPECT_EQ(c.get_position(), (Point{160, 0}));
    EXPECT_EQ(c.get_size(), (Point{40, 40}));
}

TEST_F(ContainerTest, TabAndArrowsWalkTheTabOrderAndWrap) {
    run(form);
    // The walk starts at a. Tab from b wraps to a, Shift+Tab from a wraps back to b, and Ctrl+Tab
    // leaves the focus on c.
    const struct {
        WPARAM modifier, key;
        const Control& focus;
    } steps[] = {{0, VK_TAB, c},        {0, VK_DOWN, b}, {0, VK_TAB, a},
                 {VK_SHIFT, VK_TAB, b}, {0, VK_UP, c},   {VK_CONTROL, VK_TAB, c}};
    for (const auto& [modifier, key, focus] : steps) {
        modifier == 0 ? device.press(key) : device.press(modifier, key);
        EXPECT_EQ(form.get_focus()->get_id(), focus.get_id());
    }
    // The first call goes from c to b, the last in tab order. The second finds nothing after b and
    // returns false, where the Tab key would have wrapped.
    EXPECT_TRUE(form.move_focus(true));
    EXPECT_FALSE(form.move_focus(true)) << "A wrap is left to the container above";

    a.takes_input = true;
    device.press(VK_DOWN);
    EXPECT_TRUE(a.has_focus());
}

TEST_F(ContainerTest, TheFocusLeavesAControlThatCannotKeepIt) {
    run(form);
    const POINT in_a = test::on_screen(form, {5, 5});
    EXPECT_EQ(device.pixel(in_a), RGB(255, 0, 0));
    // The focus goes on in tab order, from a to c to b, and to nothing once no candidate is left.
    // Showing c again gives it the focus without a call to set_focus.
    a.set_enabled(false);
    EXPECT_TRUE(c.has_focus());
    c.set_visible(false);
    EXPECT_TRUE(b.has_focus());
    b.set_want_focus(false);
    EXPECT_EQ(form.get_focus(), nullptr);
    c.set_visible(true);
    EXPECT_TRUE(c.has_focus());
}

TEST_F(ContainerTest, TheTopmostChildTakesATapAndTheOldestIsOnTopOfEquals) {
    device.tap(overlap);
    // Points are given in the form's coordinates: b starts at x 20, yet it too is told 30 further
    // down.
    EXPECT_EQ(a.take(), (Lines{u"down 30 10", u"up 30 10"}));

    b.set_z_order(1);
    device.tap(overlap);
    EXPECT_EQ(b.take(), (Lines{u"down 30 10", u"up 30 10"}));
    EXPECT_EQ(form.get_focus(), &b);

    b.set_enabled(false);
    device.tap(overlap);
    EXPECT_EQ(a.take(), Lines{}) << "A disabled control still covers what is under it";
    EXPECT_EQ(b.take(), Lines{});

    b.set_visible(false);
    device.tap(overlap);
    EXPECT_EQ(a.take().size(), 2U);
}

TEST_F(ContainerTest, APressKeepsItsControlUntilEveryKindIsReleased) {
    form.on_pointer_press(PointerKind::Primary, {5, 5}, false);
    form.on_pointer_press(PointerKind::Context, {50, 5}, false);
    form.on_pointer_release(PointerKind::Primary, {50, 5}, false);
    form.on_pointer_release(PointerKind::Context, {50, 5}, false);
    // The context press at x 50 lies over b, but a still holds the primary press and gets it, as
    // well as both releases.
    EXPECT_EQ(a.take(), (Lines{u"down 5 5", u"context down", u"up 50 5", u"context up"}));

    form.on_pointer_press(PointerKind::Primary, {50, 5}, false);
    // Disabling the form ends the press at once, at its last point. The release that follows adds
    // no further note.
    form.set_enabled(false);
    form.on_pointer_release(PointerKind::Primary, {0, 0}, false);
    EXPECT_EQ(b.take(), (Lines{u"down 50 5", u"up 50 5", u"context up"}));
}

TEST_F(ContainerTest, ATimerRepeatsForItsOwnControlUntilItIsStopped) {
    // The timer of a fires at 0.4 and 0.8 and is stopped at 0.9. The timer of b fires once, at
    // 1.0, before the wait ends at 1.4.
    a.start_timer(0.4);
    b.start_timer(1.0);
    device.wait(test::Seconds(0.9));
    a.stop_timer();
    device.wait(test::Seconds(0.5));
    EXPECT_EQ(a.take(), (Lines{u"timer", u"timer"}));
    EXPECT_EQ(b.take(), Lines{u"timer"});
}

TEST_F(ContainerTest, ATimerMayDestroyASibling) {
    struct Destroyer : Control {
        using Control::Control;
        void on_timer() override { victim.reset(); }
        std::unique_ptr<Control> victim;
    };
    // The victim is created before its destroyer, so the form loses an older child while it is
    // delivering a timer.
    auto victim = std::make_unique<Control>(form, u"victim", CreationMode::NoSkin);
    auto& destroyer = make<Destroyer>(form, u"destroyer", CreationMode::NoSkin);
    destroyer.victim = std::move(victim);
    destroyer.start_timer(0.1);
    device.wait(test::Seconds(0.1));
    EXPECT_EQ(form.find_control(u"victim"), nullptr);
}

TEST_F(ContainerTest, TwoControlsWithOneIdAreFatal) {
    EXPECT_FATAL(add<Control>(form, u"a"), "control with id {a} already exists in container");
}

}  // namespace
}  // namespace vestor
