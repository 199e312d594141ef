/*
 * Draws and measures text with real fonts and judges the result by its ink, the rectangle that the
 * glyphs cover. `draw` and `measure` each use a fresh sheet and the font of the fixture, which
 * `use_font` replaces. Exact pixels are compared only between two drawings, so the tests do not
 * depend on the shapes of the glyphs.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/api/gdi.h"
#include "platform/graphics/rect.h"
#include "tests/support/sheet.h"

namespace test {
namespace {

class Text : public testing::Test {
protected:
    static constexpr RECT page{0, 0, 200, 60};

    void use_font(const LOGFONTW& description) { font.reset(CreateFontIndirectW(description)); }

    Sheet draw(std::u16string_view text, RECT box, UINT format = DT_SINGLELINE) const {
        Sheet sheet(page.right, page.bottom);
        SelectObject(sheet.context(), font.get());
        // The background of the box stays unpainted, so that only glyphs leave ink.
        SetBkMode(sheet.context(), TRANSPARENT);
        DrawTextW(sheet.context(), text, box, format);
        return sheet;
    }

    RECT measure(std::u16string_view text, UINT format = DT_SINGLELINE) const {
        const Sheet sheet(1, 1);
        SelectObject(sheet.context(), font.get());
        RECT box;
        const int height = DrawTextW(sheet.context(), text, box, format | DT_CALCRECT);
        // The returned height equals the bottom only if the measured box starts at 0.
        EXPECT_EQ(height, box.bottom);
        return box;
    }

    platform::Graphics graphics{{}};
    // Declared after `graphics`, so the font is released while the device still exists.
    UniqueFont font{CreateFontIndirectW({.lfHeight = -20, .lfFaceName = u"Roboto"})};
};

TEST_F(Text, ANegativeHeightIsTheEmAndAnUnknownFaceIsSansSerif) {
    use_font({.lfHeight = -50, .lfFaceName = u"Roboto"});
    const int capital_height = 36;  // 0.71 em.
    EXPECT_NEAR(platform::height_of(draw(u"H", page).ink()), capital_height, 1);

    use_font({.lfHeight = -20, .lfFaceName = u"No such face"});
    const Sheet unknown = draw(u"Hello", page);
    use_font({.lfHeight = -20, .lfFaceName = u"sans-serif"});
    // Without this, two empty sheets would pass the next comparison.
    EXPECT_NE(unknown.ink(), RECT{});
    EXPECT_EQ(unknown.surface(), draw(u"Hello", page).surface());
}

TEST_F(Text, IsAlignedInItsBoxAndClippedToIt) {
    const RECT size = measure(u"Hi");
    // The box has 40 pixels to spare across and 20 down. Centred text therefore moves by 20 and
    // right-aligned text by 40; at the bottom it moves by 20 and in the middle by 10.
    const RECT box{10, 5, 10 + size.right + 40, 5 + size.bottom + 20};
    const RECT top_left = draw(u"Hi", box).ink();
    EXPECT_EQ(draw(u"Hi", box, DT_SINGLELINE | DT_CENTER | DT_BOTTOM).ink(),
              platform::moved(top_left, {20, 20}));
    EXPECT_EQ(draw(u"Hi", box, DT_SINGLELINE | DT_RIGHT | DT_VCENTER).ink(),
              platform::moved(top_left, {40, 10}));

    // Six pixels high and 40 wide, too small for the text, so every side has to cut.
    const RECT slit{20, 20, 60, 26};
    const RECT ink = draw(u"MMMMMMMM", slit, DT_SINGLELINE | DT_CENTER | DT_VCENTER).ink();
    EXPECT_NE(ink, RECT{});
    EXPECT_EQ(platform::intersection(ink, slit), ink);
}

TEST_F(Text, TheMeasuredWidthHoldsGlyphsThatStickOut) {
    use_font({.lfHeight = -40, .lfItalic = 1, .lfFaceName = u"Roboto"});
    // The 20 pixels on the left leave room for a "j" that reaches back beyond its origin; at
    // column 0 the sheet's edge would hide it.
    const RECT ink = draw(u"jeff", platform::moved(page, {20, 0})).ink();
    // At most a faint fringe of less than half a pixel lies outside.
    EXPECT_NEAR(ink.left, 20, 1);
    EXPECT_NEAR(ink.right, 20 + measure(u"jeff").right, 1);
}

TEST_F(Text, EveryScriptAndAnyCodeUnitsDrawOnOneLineOfTheSameHeight) {
    const int line_height = measure(u"").bottom;
    // Includes a line break, half a surrogate pair, a null and a text far wider than the page.
    // With `DT_SINGLELINE` the break must not add a line.
    const std::u16string cases[] = {
        u"Zoë",  u"Иван",     u"محمد",       u"王小明",
        u"a\nb", u"a\xD800z", {u'\0', u'b'}, std::u16string(50000, u'W')};
    for (const std::u16string& text : cases) {
        EXPECT_EQ(measure(text).bottom, line_height);
        EXPECT_NE(draw(text, page).ink(), RECT{});
    }
    // Without that flag, "\r\n" counts as one break, which makes three lines as wide as the
    // longest.
    EXPECT_EQ(measure(u"a\r\nlonger\nb", 0),
              (RECT{0, 0, measure(u"longer").right, 3 * line_height}));
}

TEST_F(Text, LooksTheSameWhetherOrNotItWasRemembered) {
    const Sheet first = draw(u"Anna", page);
    for (const int others : {0, 70, 300}) {
        for (int i = 0; i < others; ++i) {
            // Each length is a new text, so up to 300 others come between the two drawings of
            // "Anna".
            measure(std::u16string(i, u'x'));
        }
        EXPECT_EQ(draw(u"Anna", page).surface(), first.surface());
    }
}

}  // namespace
}  // namespace test
