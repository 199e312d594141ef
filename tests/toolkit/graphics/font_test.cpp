/*
 * Checks fonts from the text of their spec to the pixels they leave: parsing and scaling, the
 * fallback when no font can be made, sharing of handles, and drawing with and without an ellipsis.
 * Many tests draw on a small sheet and compare it with another, so they depend on no exact glyph
 * shapes. Others read the log or count the handles of the graphics system.
 */
#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/font.h"
#include "toolkit/graphics/font_rep.h"

namespace test {
namespace {

using testing::HasSubstr;
using vestor::Font;
using vestor::HAlignment;
using vestor::VAlignment;

Font font_of(std::u16string_view spec, int scale = 1) {
    Font font(scale);
    font.set_spec(spec);
    return font;
}

class Fonts : public GraphicsFixture {
protected:
    // The sheet is the same size for each `width`, which only sets the box for the text, so
    // results for different widths can be compared. `draw` selects plain drawing or the one with
    // an ellipsis.
    static platform::Surface written(const Font& font, std::u16string_view text, int width = 150,
                                     decltype(&Font::draw_text) draw = &Font::draw_text) {
        const Easel easel(150, 30);
        (font.*draw)(easel.canvas, {}, text, {}, {width, 30}, HAlignment::Left, VAlignment::Top);
        return easel.surface();
    }

    int width_of(std::u16string_view text) const { return roboto.get_text_size(text).x; }

    Font roboto = font_of(u"12 0 0 0 Roboto");
};

TEST_F(Fonts, PointsBecomePixelsAtTheSkinsScale) {
    const std::string log = log_of([] {
        font_of(u"14 1 0 0 Roboto");
        font_of(u"14 1 0 0 Roboto", 2);
        font_of(u"15 1 0");
    });
    // Points are 1/72 inch, at 96 pixels to the inch for each step of scale: 14 * 96 / 72 = 18.67
    // becomes 18, and twice that, 37.33, becomes 37.
    EXPECT_THAT(log, HasSubstr("Creating font: {14 1 0 0 Roboto}\nheight=14 name.scale=1}\n"
                               "dpiy=192 log_font.lfHeight=-18}\n"));
    // Being the end of the log, this also shows that the spec with too few fields logs no font.
    EXPECT_THAT(log, testing::EndsWith("scale=2}\ndpiy=192 log_font.lfHeight=-37}\n"));
}

TEST_F(Fonts, ASpecThatMakesNoFontFallsBackToTheSystemsFont) {
    // A sign, leading blanks, a missing name and a name that is too long are all accepted. Missing
    // numbers, other separators and heights that are too large are not.
    const std::pair<std::u16string_view, bool> cases[] = {
        {u" +9 0 0 0", true},
        {u"9 0 0 0Face with a name of more than thirty-one letters", true},
        {u"", false},
        {u"9 1 0", false},
        {u"9,1 0 0 Roboto", false},
        {u"50000 0 0 0 Roboto", false},
        {u"1073741826 0 0 0 Roboto", false},  // Times 4, this would wrap around to 8.
        {u"11184812 0 0 0 Roboto", false},    // And times 96 as well, this to 512.
    };
    for (const auto& [spec, makes_font] : cases) {
        const Font font = font_of(spec, 4);
        EXPECT_EQ(font.get_rep()->get_handle() != HFONT{}, makes_font);
        // Text must appear even without a handle.
        EXPECT_NE(ink_bounds(written(font, u"l")), RECT{});
    }
}

TEST_F(Fonts, EachFlagChangesTheLook) {
    for (const auto* spec : {u"12 1 0 0 Roboto", u"12 0 1 0 Roboto", u"12 0 0 1 Roboto"}) {
        EXPECT_NE(written(font_of(spec), u"Anna"), written(roboto, u"Anna"));
    }
}

TEST_F(Fonts, AreSharedUntilTheirLastHandleGoes) {
    // Taken while `roboto` already holds its font, so sharing that font must not raise it.
    const std::size_t handles = graphics.handle_count();
    Font same = font_of(u"12 0 0 0 Roboto");
    EXPECT_EQ(same.get_rep(), roboto.get_rep());
    // The scale is part of what makes fonts equal. This one is a temporary and gone before the
    // handles are counted.
    EXPECT_NE(font_of(u"12 0 0 0 Roboto", 2).get_rep(), roboto.get_rep());

    roboto.release();
    EXPECT_EQ(graphics.handle_count(), handles);
    // Assigning the released font drops the last use of the shared one, and its handle goes. What
    // is left measures nothing and draws nothing.
    same = roboto;
    EXPECT_EQ(graphics.handle_count(), handles - 1);
    EXPECT_EQ(same.get_text_size(u"Anna"), kerno::Point{});
    EXPECT_EQ(ink_bounds(written(same, u"Anna")), RECT{});
}

TEST_F(Fonts, DrawInTheirColourAndPlaceAndLeaveTheContextAsItWas) {
    const Font large = font_of(u"30 1 0 0 Roboto");
    const kerno::Point size = large.get_text_size(u"I");
    // The box is 20 wider and 10 higher than the text, so right and centre alignment put the
    // letter at column 20 and row 5.
    const Easel easel(size.x + 20, size.y + 10, 'o');
    large.draw_text(easel.canvas, {'x', 0x80, 255 - 'x'}, u"I", {}, size + kerno::Point{20, 10},
                    HAlignment::Right, VAlignment::Center);

    const std::string middle = easel.art()[5 + size.y / 2];
    // The middle of the letter I, where its stem must be.
    EXPECT_EQ(middle[20 + size.x / 2], 'x');
    EXPECT_THAT(middle, testing::StartsWith(std::string(21, 'o')));
    // Each setter returns the value it replaces, so these calls read what drawing left behind: the
    // defaults of a new context.
    EXPECT_EQ(SetBkMode(easel.context(), OPAQUE), OPAQUE);
    EXPECT_EQ(SetTextColor(easel.context(), 0), RGB(0, 0, 0));
    EXPECT_EQ(SelectObject(easel.context(), graphics.stock_font()), graphics.stock_font());
}

TEST_F(Fonts, ATextThatIsNotNarrowerThanItsBoxIsCut) {
    // A text has to be narrower than its box. At exactly its own width MMMM loses a letter, and
    // the same holds for MM with its dots. In a box narrower than the dots, they are still drawn,
    // as far as they fit.
    const int dots = width_of(vestor::ellipsis);
    const std::pair<int, std::u16string_view> cases[] = {{width_of(u"MMMM") + 1, u"MMMM"},
                                                         {width_of(u"MMMM"), u"MMM…"},
                                                         {width_of(u"MM") + dots + 1, u"MM…"},
                                                         {width_of(u"MM") + dots, u"M…"},
                                                         {dots - 1, u"…"}};
    for (const auto& [width, shown] : cases) {
        EXPECT_EQ(written(roboto, u"MMMM", width, &Font::draw_text_ellipsis),
                  written(roboto, shown, width))
            << width;
    }
}

TEST_F(Fonts, ACutNeverSplitsASurrogatePair) {
    const std::u16string_view text = u"a😀😀😀";
    // Each face takes two UTF-16 units, so a cut by units could leave half of one. The whole text
    // is not among the answers, as this function shortens it even where the limit has room for
    // all.
    for (int limit = 0; limit < 2 * width_of(text); ++limit) {
        EXPECT_THAT(roboto.cut_with_ellipsis(text, limit),
                    testing::AnyOf(u"…", u"a…", u"a😀…", u"a😀😀…"));
    }
}

}  // namespace
}  // namespace test
