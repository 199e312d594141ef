/*
 * Tests how a grid marks the matching parts of a row's text. Ranges are first put in order and
 * merged, which is checked without a window. The other tests give a one-row grid a text and its
 * matches, then find the match by its background colour and the letters by their darkness. What
 * they guard above all is that marking a match neither moves nor repeats a letter.
 */
#include "tests/toolkit/controls/grid_fixture.h"

namespace test {
namespace {

using Ranges = vestor::ControlGridFilter::Ranges;

TEST(MatchRanges, AreOrderedCutToTheTextAndJoinedWhereTheyOverlap) {
    // A range runs up to but not including its second number. Ranges that only touch stay apart,
    // empty or reversed ones are dropped, and the rest are cut to the length of 10, so that 8 to
    // 40 becomes 8 to 10.
    const struct {
        Ranges given;
        Ranges drawn;
    } cases[] = {
        {{{6, 8}, {0, 2}}, {{0, 2}, {6, 8}}},
        {{{0, 2}, {2, 4}}, {{0, 2}, {2, 4}}},
        {{{0, 3}, {2, 5}, {0, 3}}, {{0, 5}}},
        {{{0, 9}, {2, 3}}, {{0, 9}}},
        {{{-4, 1}, {3, 3}, {5, 4}, {8, 40}, {20, 30}}, {{0, 1}, {8, 10}}},
    };
    for (const auto& [given, drawn] : cases) {
        EXPECT_EQ(vestor::merge_ranges(given, 10), drawn);
    }
}

/// One row of black text, whose matches lie on red, or on yellow while the row is selected.
class GridFilter : public GridTest {
protected:
    GridFilter() {
        rows.count = 1;
        load_skin(match_skin());
    }

    static std::string match_skin(int width = 110) {
        return skin(R"(picture ItemFiltered = solid #FF0000
                       picture ItemSelectionFiltered = solid #FFFF00
                       point Size = )" +
                    std::to_string(width) + ", 100");
    }

    void show(std::u16string_view text, const Ranges& matches) {
        rows.text = text;
        rows.matches = matches;
        // The rows were changed behind the grid's back, so it has to be told to read them again.
        grid.refresh();
    }

    int width_of(std::u16string_view text) const {
        return grid.get_state_look(false, false).font.get_text_size(text).x;
    }
};

TEST_F(GridFilter, DrawsAMatchOnItsOwnPicture) {
    show(u"HHHHH", {{2, 4}});
    // The picture reaches one pixel beyond the match on either side, hence the start at -1 and the
    // 2 added to the width.
    const Area match{width_of(u"HH") - 1, 1, width_of(u"HH") + 2, 18};
    EXPECT_EQ(painted(device, grid, red), match);
    grid.select_row(0);
    EXPECT_EQ(painted(device, grid, yellow), match);
}

TEST_F(GridFilter, OverlappingMatchesRepeatNoLetter) {
    show(u"HHHH", {{0, 4}});
    const Area text = painted(device, grid, black);
    // Without this check two empty areas would compare as equal below.
    ASSERT_NE(text, Area{});
    show(u"HHHH", {{1, 4}, {0, 3}, {0, 3}});
    EXPECT_EQ(painted(device, grid, black), text);
}

// The third column holds the part of the text seen to the left of the match, so its width gives
// the place where the red begins. In the first case the match is the first two letters, which
// stand rightmost, and the other two lie to their left.
TEST_F(GridFilter, AMatchMovesNoLetterOfARightToLeftText) {
    const struct {
        std::u16string_view text;
        vestor::MatchRange match;
        std::u16string_view left_of_match;
    } cases[] = {
        {u"שלום", {0, 2}, u"ום"},
        {u"דן שלום", {3, 7}, u""},
        {u"محمد", {0, 2}, u"\u200Dمد"},  // Joined to the match, as it is in the name.
        {u"\U0001F600H שלום", {4, 6}, u"\U0001F600H ום"},
    };
    const auto ink = [this] {
        device.settle();
        std::vector<bool> dark;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 110; ++x) {
                // Red has a full red channel and counts as light like the plain background, so
                // only letters are compared.
                dark.push_back(GetRValue(device.pixel(at(x, y))) < 128);
            }
        }
        return dark;
    };
    for (const auto& [text, match, left_of_match] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(text)));
        show(text, {});
        const std::vector<bool> unmatched = ink();
        show(text, {match});
        EXPECT_TRUE(ink() == unmatched);
        EXPECT_NEAR(painted(device, grid, red).x, width_of(left_of_match), 2);
    }
}

TEST_F(GridFilter, CutsOnlyATextThatIsWiderThanItsCell) {
    const std::u16string text(8, u'H');
    const int width = width_of(text);
    const int dots = width_of(vestor::ellipsis);
    show(text, {{0, 8}});

    load_skin(match_skin(width));
    // A cell exactly as wide as the text shows it whole, and the match ends at the cell's edge.
    EXPECT_EQ(painted(device, grid, red).right(), width);

    load_skin(match_skin(width - 1));
    const int cut_width = painted(device, grid, red).right() - 1;
    EXPECT_LT(cut_width, width - dots);
    // One pixel less and the text is cut to make room for the dots, but by no more than needed: at
    // most one further H would have fitted.
    EXPECT_GE(cut_width, width - 1 - dots - width_of(u"H") - 1);

    load_skin(match_skin(2 * dots));
    EXPECT_EQ(painted(device, grid, red).right() - 1, dots);
}

TEST_F(GridFilter, IsEmptyWithoutAFilter) {
    show(u"HHHH", {});
    // The row is drawn once first, so the check shows that removing the filter clears it.
    device.settle();
    grid.set_filter(nullptr);
    device.press(VK_END);
    EXPECT_EQ(painted(device, grid, black), Area{});
    EXPECT_FALSE(grid.has_selection());
}

}  // namespace
}  // namespace test
