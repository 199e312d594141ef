/*
 * Checks where a picture control draws its picture, and that without one it paints nothing, takes
 * no hit and wants no focus, even with a Normal picture in its skin.
 */
#include "tests/toolkit/controls/painted_area.h"
#include "toolkit/controls/control_picture.h"

namespace test {
namespace {

using PictureControl = PocketPcTest;

TEST_F(PictureControl, ShrinksInProportionButNeverEnlargesAndDrawsNoButton) {
    const auto skin = [](const std::string& statements) {
        return skin_with("control logo { point Size = 40, 40 picture Normal = solid #0000FF " +
                         statements + "}");
    };
    auto& logo = add<vestor::ControlPicture>(open(skin("")), u"logo");
    EXPECT_EQ(painted(device, logo, blue), Area{});
    EXPECT_FALSE(logo.hit_test({20, 20}));
    EXPECT_FALSE(logo.wants_focus());

    // 100 by 50 shrinks by 0.4 to 40 by 20 and is centred at y 10; 20 by 80 halves to 10 by 40; 20
    // by 10 fits and keeps its size.
    const struct {
        std::string picture;
        Area drawn;
    } cases[] = {
        {"size 100, 50", {0, 10, 40, 20}},
        {R"(size 20, 80 string PictureHAlignment = "LEFT")", {0, 0, 10, 40}},
        {R"(size 20, 10 string PictureHAlignment = "RIGHT" string PictureVAlignment = "BOTTOM")",
         {20, 30, 20, 10}},
    };
    for (const auto& [picture, drawn] : cases) {
        load_skin(skin("picture Picture = solid #FF0000 " + picture));
        EXPECT_EQ(painted(device, logo, red), drawn) << picture;
    }

    logo.set_picture({});
    EXPECT_EQ(painted(device, logo, red), Area{});
}

}  // namespace
}  // namespace test
