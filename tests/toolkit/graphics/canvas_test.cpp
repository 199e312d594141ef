/*
 * Checks two small parts of the graphics layer: how clips on a canvas nest, seen by flooding a
 * one-row sheet after each change, and how cursors are found by name.
 */
#include "platform/api/input.h"
#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/cursor.h"

namespace test {
namespace {

using Canvas = GraphicsFixture;

TEST_F(Canvas, ClipsNestAndUnwindToThePaintArea) {
    const Sheet sheet(7, 1);
    // The paint area covers columns 1 to 5, so the outer two stay blank throughout.
    vestor::CanvasImpl impl(sheet.context(), {1, 0}, {5, 1});
    const vestor::Canvas canvas(impl);
    const auto flood = [&](BYTE symbol) {
        canvas.fill_rect({-9, -9}, {99, 99}, {symbol, 0x80, static_cast<BYTE>(~symbol), 7});
        return sheet.art().front();
    };

    EXPECT_EQ(flood('a'), ".aaaaa.");
    // Columns 0 to 3 meet the paint area in 1 to 3, hence three symbols.
    canvas.push_clip({0, 0}, {4, 1});
    EXPECT_EQ(flood('b'), ".bbbaa.");
    {
        // Has no column in common with the clip around it, so nothing is painted until its scope
        // ends.
        const vestor::ScopedClip elsewhere(canvas, {5, 0}, {2, 1});
        EXPECT_EQ(flood('c'), ".bbbaa.");
    }
    EXPECT_EQ(flood('d'), ".dddaa.");
    canvas.pop_clip();
    canvas.pop_clip();  // One too many.
    EXPECT_EQ(flood('e'), ".eeeee.");
}

TEST(Cursor, NamesAreExactAndAnUnknownOneLeavesNoCursor) {
    EXPECT_EQ(vestor::load_system_cursor(u"SIZENS"), LoadCursorW(IDC_SIZENS));

    vestor::Cursor cursor;
    EXPECT_TRUE(cursor.parse(u"ARROW"));
    EXPECT_NE(cursor, vestor::Cursor());
    // The name differs only in case. The failure also clears the arrow set before.
    EXPECT_FALSE(cursor.parse(u"arrow"));
    EXPECT_EQ(cursor, vestor::Cursor());
}

}  // namespace
}  // namespace test
