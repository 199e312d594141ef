/*
 * Covers how a button looks, when it clicks, and what a check box adds to that. Pointer and key
 * events go in through the device. The results come back as pixel shades, which identify the
 * picture in use, and as lines in a listener probe, whose react hook runs inside the click.
 * Several tests use that hook to reload the skin or to read a control's state at the moment of the
 * report.
 */
#include "tests/support/expect_fatal.h"
#include "tests/support/probes.h"
#include "tests/support/toolkit_fixture.h"
#include "toolkit/controls/control_button.h"
#include "toolkit/controls/control_check_box.h"

namespace vestor {
namespace {

using kerno::Point;
using test::Lines;

// Each look is a solid grey with its own level from 1 to 6, so a single colour channel tells them
// apart.
constexpr std::string_view skin = R"(
    template square(x) { point Position = x, 0  point Size = 41, 40 }
    form Main {
        point Size = 240, 200
        int StartPosition = 3
        control button {
            use square(10)
            picture Normal = solid #010101
            picture Pressed = solid #020202
            picture Highlighted = solid #030303
            picture Disabled = solid #040404
        }
        control box {
            use square(60)
            string Text = "Off"
            string CheckedText = "On"
            picture Normal = solid #050505
            picture CheckedNormal = solid #060606
        }
        control checked { int Checked = 2  string Text = "Off"  string CheckedText = "On" }
        control clear { use square(110)  picture Normal = solid #FFFFFF00 size 4, 4 }
        control ok { string Action = "BUTTON_OK" }
        control panel "Auto.Panel" { use square(160)  string FormTemplate = "Inner"  int WantFocus = 0 }
    }
    form Inner {
        point Size = 41, 40
        control inner "Auto.Button" { use square(0) }
    })";

class Button : public test::PocketPcTest {
protected:
    // This body runs after the members below are initialised, so the form and its button exist by
    // then.
    Button() { run(form); }

    /// The looks differ in their shade of grey.
    int shade(const Control& control) {
        return GetRValue(device.pixel(test::on_screen(form, control.get_position())));
    }

    // Declared before the form, whose initialiser passes its address to open.
    test::ListenerProbe events;
    Form& form = open(skin, &events);
    ControlButton& button = add<ControlButton>(form, u"button");
    const POINT inside = test::center_of(button);
    const POINT outside = test::on_screen(form, {100, 100});
};

TEST_F(Button, ShowsTheLookOfItsState) {
    EXPECT_EQ(shade(button), 1);
    device.pointer_move(inside);
    EXPECT_EQ(shade(button), 3);
    device.pointer_down(inside);
    // A held button keeps its pressed look when the pointer leaves it, and being disabled then
    // overrides that look.
    device.pointer_move(outside);
    EXPECT_EQ(shade(button), 2);
    button.set_enabled(false);
    EXPECT_EQ(shade(button), 4);
}

TEST_F(Button, ClicksOnlyWhenReleasedOnItselfAndEnabled) {
    // None of these may click: a release outside, a press that began outside, a tap on the centre
    // of "clear", and a button disabled between press and release.
    device.drag(inside, outside);
    device.drag(outside, inside);
    device.tap(test::center_of(add<ControlButton>(form, u"clear")));
    device.pointer_down(inside);
    button.set_enabled(false);
    device.pointer_up(inside);
    EXPECT_EQ(events.take(), Lines{});

    button.set_enabled(true);
    // A double tap gives two clicks, and the flag is set on the second. The point is in the form's
    // coordinates, since the button itself starts at x 10.
    device.double_tap(test::on_screen(form, {12, 3}));
    EXPECT_EQ(events.take(), (Lines{u"click button", u"click button"}));
    EXPECT_TRUE(events.last_click.flag);
    EXPECT_EQ(events.last_click.point, (Point{12, 3}));
}

TEST_F(Button, ClicksOnceWhenTheLastOfItsPressesEnds) {
    // Pointer, key and set_pressed hold the button together. Ending the first two holds reports
    // nothing; only the release of Return, the last one, clicks.
    device.pointer_down(inside);
    device.key_down(VK_RETURN);
    button.set_pressed(true);
    device.pointer_up(inside);
    button.set_pressed(false);
    EXPECT_EQ(events.take(), Lines{});
    device.key_up(VK_RETURN);
    EXPECT_EQ(events.take(), Lines{u"click button"});
    // This is the button's centre: 10 + 41 / 2 is 30 and 40 / 2 is 20.
    EXPECT_EQ(events.last_click.point, (Point{30, 20}));
}

TEST_F(Button, LosingTheFocusOrTheCaptureEndsAPressWithoutAClick) {
    device.key_down(VK_RETURN);
    // The press dies with the focus, so getting the focus back before the key is released does not
    // revive it.
    form.set_focus(nullptr);
    form.set_focus(&button);
    device.key_up(VK_RETURN);

    device.pointer_down(inside);
    ReleaseCapture();
    EXPECT_FALSE(button.is_pressed());
    device.pointer_up(inside);
    EXPECT_EQ(events.take(), Lines{});
}

TEST_F(Button, AClickMayChangeTheSkinThatMadeTheButtonAndItsPanel) {
    button.set_text(u"Kept");
    events.react = [this] { properties.refresh_skin(); };
    // Only the point is kept, not the panel, because the first click reloads the skin. The second
    // tap shows that a working button is still there.
    const POINT inner = test::center_of(*form.find_control(u"panel"));
    device.tap(inner);
    device.tap(inner);
    EXPECT_EQ(events.take(), (Lines{u"click inner", u"click inner"}));
    EXPECT_EQ(button.get_text(), u"Kept");
}

TEST_F(Button, ACheckBoxTogglesBeforeItReportsTheClick) {
    auto& box = add<ControlCheckBox>(form, u"box");
    EXPECT_EQ(shade(box), 5);
    // The probe notes the click before it calls react, so each pair of lines is the click followed
    // by the state and text the box already has.
    events.react = [&] { events.note(box.is_checked(), " ", box.get_text()); };
    device.tap(test::center_of(box));
    EXPECT_EQ(shade(box), 6);
    box.set_state_text(u"Idle", false);
    device.press(VK_RETURN);
    // A change made by the program reports no click, so the list below ends with the one from
    // Return.
    box.set_checked(true);
    EXPECT_EQ(events.take(), (Lines{u"click box", u"true On", u"click box", u"false Idle"}));
}

TEST_F(Button, ACheckBoxThatStartsCheckedShowsThatStatesText) {
    const auto& box = add<ControlCheckBox>(form, u"checked");
    EXPECT_EQ(box.get_text(), u"On");
    // Reloading the skin must not put the text of the unchecked state back.
    properties.refresh_skin();
    EXPECT_EQ(box.get_text(), u"On");
}

TEST_F(Button, ACheckBoxWithAnActionIsFatal) {
    EXPECT_FATAL(add<ControlCheckBox>(form, u"ok"), "id=ok action=BUTTON_OK");
}

}  // namespace
}  // namespace vestor
