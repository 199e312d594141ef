/*
 * Checks which events a form passes to its controls, and in what order, for keys, text and the
 * pointer. Two probes stand in for the controls of the skin and note each event as a line; take()
 * hands over the lines gathered since the last call, so each expectation covers only the steps
 * just before it.
 */
#include "tests/support/probes.h"
#include "tests/support/toolkit_fixture.h"

namespace vestor {
namespace {

using test::Lines;

class Input : public test::DeviceTest {
protected:
    Input() { run(form); }

    Form& form = open(R"(form Main {
        point Size = 200, 200
        int StartPosition = 3
        control plain { point Size = 40, 40 }
        control watchful { point Position = 50, 0  point Size = 40, 40  int Gestures = 1 }
    })");
    test::ControlProbe& plain = add<test::ControlProbe>(form, u"plain");
    test::ControlProbe& watchful = add<test::ControlProbe>(form, u"watchful");
};

TEST_P(Input, OnlyAPocketPcDropsAKeyWhoseTextIsTaken) {
    // On a Smartphone the key goes down before its text arrives, so taking the text comes too late
    // to hold it back. Elsewhere the text comes first, and taking it drops the "down" but not the
    // "up".
    const bool apart = GetParam().is_smartphone();
    device.type(u"a");
    EXPECT_EQ(plain.take(), (apart ? Lines{u"down A", u"text a", u"up A"}
                                   : Lines{u"text a", u"down A", u"up A"}));
    plain.takes_input = true;
    device.type(u"a");
    EXPECT_EQ(plain.take(),
              (apart ? Lines{u"down A", u"text a", u"up A"} : Lines{u"text a", u"up A"}));
    // Enter brings no text, so its "down" arrives even though the probe takes input.
    device.press(VK_RETURN);
    EXPECT_EQ(plain.take(), (Lines{u"down Enter", u"up Enter"}));
}

TEST_P(Input, AnInputMethodsTextArrivesOnceAndWhole) {
    device.display().send(platform::TextEvent{u"山田"});
    device.settle();
    EXPECT_EQ(plain.take(), (Lines{u"down None", u"text 山田", u"up None"}));
}

TEST_P(Input, EachPressIsReleasedOnceWhereverItEnds) {
    // The release lies above the form and outside the control, yet it goes to the control that was
    // pressed.
    device.drag(test::on_screen(form, {5, 5}), test::on_screen(form, {60, -9}));
    EXPECT_EQ(plain.take(), (Lines{u"down 5 5", u"up 60 -9"}));

    device.double_tap(test::center_of(plain));
    EXPECT_EQ(plain.take(), (Lines{u"down 20 20", u"up 20 20", u"second down 20 20", u"up 20 20"}));

    device.pointer_down(test::center_of(plain));
    // Losing the capture ends the press with a release at -1 -1, and the real one that follows
    // must not be reported again.
    ReleaseCapture();
    device.pointer_up(test::center_of(plain));
    EXPECT_EQ(plain.take(), (Lines{u"down 20 20", u"up -1 -1"}));
}

TEST_P(Input, HoldingIsAGestureOnlyWhereTheControlWantsOne) {
    device.tap_and_hold(test::center_of(plain));
    EXPECT_EQ(plain.take(), (Lines{u"down 20 20", u"up 20 20"}));
    // Only this control has Gestures set. Its tap is reported at 70 20, in the coordinates of the
    // form: 50 for its position and 20 to its centre.
    device.tap_and_hold(test::center_of(watchful));
    device.tap(test::center_of(watchful));
    EXPECT_EQ(watchful.take(), (Lines{u"context down", u"context up", u"down 70 20", u"up 70 20"}));
}

INSTANTIATE_TEST_SUITE_P(On, Input, test::all_devices(), test::device_name);

}  // namespace
}  // namespace vestor
