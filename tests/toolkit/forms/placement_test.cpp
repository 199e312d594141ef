/*
 * Checks where forms are placed and how large they become, from the properties in the skin, the
 * work area, the owner and the needs of the controls. The Smartphone tests cover the start
 * positions, stretched controls and a change of skin; the Pocket PC test covers an input panel and
 * a work area that change while the form is open.
 */
#include "platform/api/messages.h"
#include "platform/api/system.h"
#include "tests/support/probes.h"
#include "tests/support/toolkit_fixture.h"

namespace vestor {
namespace {

using kerno::Point;

using Placement = test::SmartphoneTest;

TEST_F(Placement, FollowsTheStartPositionOfEachAxis) {
    // The work area starts at 0, 27 and measures 240 by 266. Value 1 centres in it: (240 - 100) /
    // 2 = 70 and 27 + (266 - 50) / 2 = 135. Value 2 centres on the owner: 10 + (200 - 100) / 2 =
    // 60 and 40 + (200 - 50) / 2 = 115. Value 3 fills the area, and 5 goes to its far edge, 27 +
    // 266 - 50 = 243. In the last row, x is 0 and not the 70 of a centred form.
    const struct {
        std::string properties;
        Point position, size;
    } cases[] = {
        {"point Position = 5, 50", {5, 50}, {100, 50}},
        {"int StartPosition = 1", {70, 135}, {100, 50}},
        {"int StartPosition = 2", {60, 115}, {100, 50}},
        {"int StartPosition = 3", {0, 27}, {240, 266}},
        {"int StartPosition = 4", {0, 27}, {100, 50}},
        {"int StartPosition = 3  int StartPositionY = 5", {0, 243}, {240, 50}},
        {"int StartPosition = 4  point SizeNoButtons = 90, 30", {0, 27}, {90, 30}},
        {"int StartPosition = 9", {0, 27}, {100, 50}},
        {"int StartPositionX = 1  int StartPositionY = 6", {0, 27}, {100, 50}},
    };
    for (const auto& row : cases) {
        load_skin(
            "form Main { point Position = 10, 40  point Size = 200, 200 }"
            "form Dialog { point Size = 100, 50 " +
            row.properties + " }");
        Form owner(nullptr, properties, u"Main");
        const Form dialog(&owner, properties, u"Dialog");
        EXPECT_EQ(dialog.get_window_position(), row.position) << row.properties;
        EXPECT_EQ(dialog.get_size(), row.size) << row.properties;
    }
}

TEST_F(Placement, LeavesRoomForWhatStretchingControlsNeed) {
    struct Greedy : Control {
        using Control::Control;
        // The control leaves 100 - 80 = 20 of the form's width free, so the form grows to 300 + 20
        // = 320, beyond the screen. Only x is anchored on both sides, so the height stays at 266.
        Point get_min_size() const override { return {300, 300}; }
    };
    Form& form = open(R"(form Main {
        point Size = 100, 50
        int StartPosition = 3
        control wide { point Size = 80, 20  string AnchorX = "BOTH_SIDE" }
    })");
    add<Greedy>(form, u"wide");
    // The control joined after the form was opened, so the form is placed again to take its
    // minimum into account.
    form.place();
    EXPECT_EQ(form.get_size(), (Point{320, 266}));
}

TEST_F(Placement, ANewSkinLaysOutThroughTheFormsOwnRectangle) {
    struct Counting : Form {
        using Form::Form;
        void set_rect(Point position, Point size) override {
            Form::set_rect(position, size);
            ++laid_out;
        }
        int laid_out = 0;
    };
    // Unplaced, so that no move of the window lays it out in place of the refresh.
    load_skin("form Main { point Size = 100, 50  int StartPosition = 6 }");
    auto& form = make<Counting>(nullptr, properties, u"Main");
    form.move_window({}, {100, 50});
    // Forgets the layouts made so far, so that only the one from the refresh is counted.
    form.laid_out = 0;
    properties.refresh_skin();
    EXPECT_EQ(form.laid_out, 1);
    EXPECT_EQ(form.get_size(), (Point{100, 50}));
}

using PocketPcPlacement = test::PocketPcTest;

TEST_F(PocketPcPlacement, FollowsTheInputPanelAndTheScreen) {
    test::ListenerProbe events;
    Form& form = open("form Main { point Size = 100, 50  int StartPosition = 3 }", &events);
    form.set_input_panel(true);
    device.settle();
    // The panel takes 80 of the 268 rows.
    EXPECT_EQ(form.get_size(), (Point{240, 188}));
    // Tall fits the full area but not the 188 rows left above the panel, so it shows which of the
    // two heights decides.
    load_skin("form Main { point Size = 100, 50 } form Tall { point Size = 240, 268 }");
    EXPECT_TRUE(properties.has_form(u"Tall")) << "the panel must not narrow the choice of forms";
    form.set_input_panel(false);
    device.settle();
    EXPECT_EQ(form.get_size(), (Point{240, 268}));

    // Shrinks the form first, so that its full size afterwards can only come from the message.
    form.move_window({}, {10, 10});
    SendMessageW(form.get_window(), WM_WININICHANGE, SPI_SETWORKAREA, 0);
    EXPECT_EQ(events.take(), test::Lines{u"command #ScreenResolution#"});
    EXPECT_EQ(form.get_size(), (Point{240, 268}));
}

}  // namespace
}  // namespace vestor
