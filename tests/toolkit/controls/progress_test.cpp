/*
 * Checks how a progress bar turns a value from 0 to 1 into a filled area and a track, and a point
 * back into a value. The bar is 110 long and its track 10, so the track travels over 100. The
 * listener keeps the values that the pointer asks for apart from the changes that set_value()
 * brings.
 */
#include <limits>

#include "tests/toolkit/controls/painted_area.h"
#include "toolkit/controls/control_progress.h"

namespace test {
namespace {

using testing::ElementsAre;

class Progress : public PocketPcTest, public vestor::Listener {
protected:
    static std::string skin(int orientation, const std::string& track_size = "10") {
        return skin_with(R"(control bar {
            point Size = 110, 110
            picture Background = solid #0000FF
            picture Progress = solid #00FF00
            picture Track = solid #FF0000
            picture TrackDisabled = solid #000000
            int TrackSize = )" +
                         track_size + " int Orientation = " + std::to_string(orientation) + "}");
    }

    void on_value_drag(vestor::Control& /*sender*/, double value) override {
        asked.push_back(value);
    }
    void on_value_changed(vestor::Control& /*sender*/) override {
        changes.push_back(bar.get_value());
    }

    std::vector<double> asked;
    std::vector<double> changes;
    vestor::Form& form = open(skin(3), this);
    vestor::ControlProgress& bar = add<vestor::ControlProgress>(form, u"bar");
};

TEST_F(Progress, FillsUpToTheTrackWhoseCentreStandsForTheValue) {
    // At 0.25 the fill is 25 long and the track's centre lies 5 further, at 30; (30 - 5) / 100
    // gives 0.25 back. Orientations 0 to 3 fill from the top, right, bottom and left.
    const struct {
        int orientation;
        Area filled;
        Area track;
    } cases[] = {
        {0, {0, 0, 110, 25}, {0, 25, 110, 10}},
        {1, {85, 0, 25, 110}, {75, 0, 10, 110}},
        {2, {0, 85, 110, 25}, {0, 75, 110, 10}},
        {3, {0, 0, 25, 110}, {25, 0, 10, 110}},
    };
    bar.set_value(0.25);
    for (const auto& [orientation, filled, track] : cases) {
        SCOPED_TRACE(orientation);
        load_skin(skin(orientation));
        EXPECT_EQ(painted(device, bar, green), filled);
        EXPECT_EQ(painted(device, bar, red), track);
        EXPECT_EQ(bar.value_at({track.x + track.width / 2, track.y + track.height / 2}), 0.25);
    }
    bar.set_enabled(false);
    EXPECT_EQ(painted(device, bar, black), (Area{25, 0, 10, 110}));
}

TEST_F(Progress, ThePointerOnlyAsksForAValue) {
    device.pointer_down(on_screen(form, {55, 5}));
    device.pointer_move(on_screen(form, {150, 5}));
    device.pointer_up(on_screen(form, {150, 5}));
    device.pointer_move(on_screen(form, {30, 5}));
    // (55 - 5) / 100 is 0.5, and 150 lies past the end and gives 1. The release and the move after
    // it add nothing.
    EXPECT_THAT(asked, ElementsAre(0.5, 1.0));

    for (const double value : {1.5, 2.0, std::numeric_limits<double>::quiet_NaN()}) {
        bar.set_value(value);
    }
    // 1.5 is cut to 1, so 2.0 changes nothing, and NaN gives 0. The first entry also shows that
    // the drag had left the value at 0.
    EXPECT_THAT(changes, ElementsAre(1.0, 0.0));
}

TEST_F(Progress, SenselessSkinValuesGiveZero) {
    bar.set_value(1.0);
    load_skin(skin(4));
    EXPECT_EQ(painted(device, bar, red), Area{});
    EXPECT_EQ(bar.value_at({50, 50}), 0.0);

    // A track as long as the bar leaves a travel of 0, which must not be divided by.
    load_skin(skin(3, "110"));
    EXPECT_EQ(bar.value_at({100, 50}), 0.0);

    load_skin(skin(1, "-2147483647"));
    EXPECT_EQ(painted(device, bar, red), Area{});
}

}  // namespace
}  // namespace test
