/*
 * Tests the wrapping of text into lines and how a frame lays those lines out. The wrapping is
 * checked alone, with a limit on characters in place of a font. The frame tests then reload the
 * skin with different properties and measure the red text on the screen, comparing it with sizes
 * taken from the frame's own font.
 */
#include "tests/toolkit/controls/painted_area.h"
#include "toolkit/controls/control_frame.h"
#include "toolkit/controls/line_wrapping.h"

namespace test {
namespace {

using vestor::ControlFrame;

TEST(LineWrapping, BreaksBeforeTheWordThatDoesNotFitAndAtEveryHardBreak) {
    const struct {
        std::u16string_view text;
        std::vector<std::u16string> lines;
    } cases[] = {
        {u"", {u""}},
        {u"ab cd", {u"ab cd"}},
        {u"ab cd ef gh i", {u"ab cd", u"ef gh", u"i"}},
        {u"abc def\\nghi", {u"abc", u"def", u"ghi"}},
        {u"abcdefgh i jklmnopq", {u"abcdefgh", u"i", u"jklmnopq"}},
        {u"a\\n\\nb\\n", {u"a", u"", u"b", u""}},
        {u"a\r\nb\\", {u"a\r", u"b\\"}},
    };
    for (const auto& [text, lines] : cases) {
        // The callback says when a line is too long, here beyond 5 characters. A longer word stays
        // whole on its own line. A backslash followed by n breaks like a real newline, while a
        // carriage return or a lone backslash stays in the text.
        EXPECT_EQ(vestor::wrap_lines(text, ControlFrame::line_marker,
                                     [](std::u16string_view line) { return line.size() > 5; }),
                  lines);
    }
}

class Frame : public SmartphoneTest {
protected:
    static std::string skin(const std::string& statements) {
        return skin_with(R"(control label {
            point Size = 100, 90
            font Normal = "14 1 0 0 Roboto"
            color Normal = #FF0000 )" +
                         statements + "}");
    }

    Area text_with(const std::string& skin_properties) {
        load_skin(skin(skin_properties));
        return painted(device, frame, red);
    }

    kerno::Point size_of(std::u16string_view text) const {
        return frame.get_font(u"Normal").get_text_size(text);
    }

    ControlFrame& frame = add<ControlFrame>(open(skin("")), u"label");
};

TEST_F(Frame, AlignsALineOrABlockWithinItsBorders) {
    for (const auto* text : {u"HH", u"HH\\nHH"}) {
        frame.set_text(text);
        const auto text_at = [&](const std::string& horizontal, const std::string& vertical) {
            return text_with("int Wrap = 1 point BorderMin = 10, 0 point BorderMax = 4, 6" +
                             (" string HAlignment = \"" + horizontal) +
                             "\" string VAlignment = \"" + vertical + "\"");
        };
        const Area first = text_at("LEFT", "TOP");
        const Area last = text_at("RIGHT", "BOTTOM");
        const kerno::Point line = size_of(u"HH");
        // The left border is 10, and the tolerance leaves room for the gap before the ink of the
        // first letter.
        EXPECT_NEAR(first.x, 11, 2);
        // The borders leave 100 - 10 - 4 = 86 pixels across and 90 - 6 = 84 down. Moving from one
        // corner to the opposite one shifts the block by that space less its own size.
        EXPECT_EQ(last.x - first.x, 86 - line.x);
        EXPECT_EQ(last.y - first.y, 84 - line.y * std::ssize(frame.get_lines()));
    }
}

TEST_F(Frame, WrapsOnlyWhenAskedAndThenKnowsTheSizeItNeeds) {
    frame.set_text(u"HHHHH HHHHH\\nH\\nH\\nH");
    // Without Wrap even the hard breaks do not split the text.
    EXPECT_EQ(frame.get_lines().size(), 1U);

    load_skin(skin("int Wrap = 1 int AutoSize = 1 point BorderMin = 2, 3 point BorderMax = 4, 5"));
    EXPECT_THAT(frame.get_lines(), testing::ElementsAre(u"HHHHH", u"HHHHH", u"H", u"H", u"H"));
    // The height is five lines plus the borders of 3 and 5.
    EXPECT_EQ(frame.get_min_size(), (kerno::Point{100, 5 * size_of(u"H").y + 8}));
}

TEST_F(Frame, EndsInAnEllipsisWhereTheTextDoesNotFit) {
    frame.set_text(u"I\\nI\\nI\\nI\\nI\\nHHHHHH");
    const Area block = text_with(R"(int Wrap = 1 string VAlignment = "TOP")");
    // The visible lines hold only a narrow I, so a wider block means that the dots were drawn. The
    // upper limit shows that the long last line was not.
    EXPECT_GT(block.width, size_of(u"I").x);
    EXPECT_LE(block.width, size_of(vestor::ellipsis).x);
    EXPECT_GT(block.bottom(), 90 - size_of(u"I").y / 2);

    frame.set_text(u"HHHHHHHHHHHHHHHH");
    EXPECT_LT(text_with("int Ellipsis = 1").width, text_with("").width);
}

}  // namespace
}  // namespace test
