/*
 * Tests the caret steps of the edit's text model without a window, by repeating one step and
 * collecting the places where it stops.
 */
#include <gmock/gmock.h>

#include "toolkit/controls/edit/edit_text.h"

namespace test {
namespace {

using testing::ElementsAre;
using vestor::EditText;

/// Where the caret stops when it takes `step` from `start` until it gets no further.
std::vector<std::size_t> stops(std::u16string_view content, std::size_t start,
                               std::size_t (EditText::*step)() const) {
    EditText text;
    text.assign(content);
    text.move_caret(start, false);
    std::vector<std::size_t> found;
    // The loop ends when a step stays where it is. The bound on the count also ends it if a step
    // keeps moving between places.
    while ((text.*step)() != text.caret() && found.size() <= content.size()) {
        text.move_caret((text.*step)(), false);
        found.push_back(text.caret());
    }
    return found;
}

TEST(EditText, StepsFromWordToWord) {
    // A stop is the start of a word, so both spaces before "three" are passed at once, from 4 to
    // 9, and 14 is the text's end.
    EXPECT_THAT(stops(u"one two  three", 0, &EditText::next_word), ElementsAre(4, 9, 14));
    EXPECT_THAT(stops(u"one two  three", 14, &EditText::previous_word), ElementsAre(9, 4, 0));
    EXPECT_THAT(stops(u" one", 4, &EditText::previous_word), ElementsAre(1, 0));
    EXPECT_THAT(stops(u"", 0, &EditText::previous_word), ElementsAre());
}

TEST(EditText, NeverStopsInsideASurrogatePair) {
    const std::u16string_view content = u"a\U0001F600\U0001F600b";
    EXPECT_THAT(stops(content, 0, &EditText::next_character), ElementsAre(1, 3, 5, 6));
    EXPECT_THAT(stops(content, 6, &EditText::previous_character), ElementsAre(5, 3, 1, 0));

    EditText text;
    text.assign(content);
    // Both ends fall inside a pair and move back to its start, 2 to 1 and 4 to 3, which selects
    // the first pair whole.
    text.select(2, 4);
    EXPECT_EQ(text.selected(), u"\U0001F600");
}

}  // namespace
}  // namespace test
