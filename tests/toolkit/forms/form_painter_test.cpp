/*
 * Checks which parts of a form are painted, and when, by reading pixels off the screen of a
 * simulated Smartphone. Red squares take the place of the controls in a small skin; they count
 * their paints and keep the clip they were given, so a test can tell a needless repaint from a
 * needed one even when the pixels agree.
 */
#include "tests/support/toolkit_fixture.h"
#include "toolkit/graphics/canvas.h"

namespace vestor {
namespace {

using kerno::Point;

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);

// An empty `background` gives a form without one, which the last test needs.
std::string skin_with(const std::string& background) {
    return "form Main { point Size = 200, 200 " + background + R"(
        control left { point Size = 40, 40 }
        control right { point Position = 100, 0  point Size = 40, 40 } })";
}

// Fills its whole rectangle whatever part is dirty, so it is left to the canvas to keep the paint
// within the clip.
struct RedSquare : Control {
    using Control::Control;

    void paint(Canvas& canvas, Point /*dirty_position*/, Point /*dirty_size*/) override {
        ++paints;
        clip = canvas.clip();
        canvas.fill_rect(get_position(), get_size(), {255, 0, 0});
    }

    int paints = 0;
    RECT clip{};
};

using Painting = test::SmartphoneTest;

TEST_F(Painting, DrawsOnlyWhatIsDirtyAndKeepsTheRest) {
    Form& form = open(skin_with("picture Background = solid #FFFFFF"));
    auto& left = add<RedSquare>(form, u"left");
    const auto& right = add<RedSquare>(form, u"right");
    // Lies within the 40 by 40 square at its first place, and is bare once the square has moved
    // down by 100.
    const POINT first_place = test::on_screen(form, {5, 35});
    EXPECT_EQ(device.pixel(first_place), red);

    left.set_rect({0, 100}, left.get_size());
    EXPECT_EQ(device.pixel(first_place), white);
    EXPECT_EQ(device.pixel(test::center_of(left)), red);
    EXPECT_EQ(device.pixel(test::on_screen(form, {105, 35})), red);

    // The square is hidden before the device is asked for anything, so the layout must not cost a
    // paint: the count stays at two, one for each place. The right square never touches a dirty
    // part and stays at one.
    left.relayout();
    left.set_visible(false);
    EXPECT_EQ(device.pixel(test::center_of(left)), white);
    EXPECT_EQ(left.paints, 2);
    EXPECT_EQ(right.paints, 1);

    load_skin(skin_with("picture Background = solid #0000FF"));
    EXPECT_EQ(device.pixel(first_place), RGB(0, 0, 255));
}

TEST_F(Painting, PaintsNoFurtherThanTheWindowHoweverFarAControlReaches) {
    Form& form = open(skin_with("picture Background = solid #FFFFFF"));
    auto& left = add<RedSquare>(form, u"left");
    const POINT place = test::on_screen(form, {5, 35});
    EXPECT_EQ(device.pixel(place), red);
    // The right edge is still at -16,000,000 + 16,000,040 = 40, so the pixel stays covered while
    // the clip must end at the window.
    left.set_rect({-16'000'000, 0}, {16'000'040, 40});
    EXPECT_EQ(device.pixel(place), red);
    RECT client;
    GetClientRect(form.get_window(), client);
    EXPECT_GE(left.clip.left, client.left);
    EXPECT_LE(left.clip.right, client.right);
    EXPECT_GE(left.clip.top, client.top);
    EXPECT_LE(left.clip.bottom, client.bottom);
}

TEST_F(Painting, AGapInTheSkinShowsWhichWayTheFormIsPainted) {
    // Below both squares but within the form, so only the form itself can colour it.
    const POINT gap{150, 150};
    open(skin_with(""));
    EXPECT_EQ(device.pixel(gap), RGB(0, 255, 255));

    // Written before the second form is made, whose gap then shows another colour than that of the
    // first.
    device.write_file("registry.ini", "[HKEY_CURRENT_USER\\Software\\Orva]\nFlicker=dword:1\n");
    Form& direct = make<Form>(nullptr, properties, u"Main");
    add<RedSquare>(direct, u"left");
    EXPECT_EQ(device.pixel(gap), RGB(255, 0, 255));
    EXPECT_EQ(device.pixel(test::on_screen(direct, {5, 35})), red);
}

}  // namespace
}  // namespace vestor
