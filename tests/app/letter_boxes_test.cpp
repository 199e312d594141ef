/*
 * Checks the panel that picks a name letter by letter. Arrow keys move among the letters that
 * really occur at the current place, and the table of steps records the letters and the contact
 * reached after each key. The other tests cover scrolling in a long list and an empty address
 * book.
 */
#include "tests/app/app_fixture.h"

namespace test {
namespace {

using LetterBoxes = AppFixture;
INSTANTIATE_TEST_SUITE_P(Devices, LetterBoxes, three_devices);

TEST_P(LetterBoxes, KeysMoveThroughTheLettersThatOccur) {
    write_contacts({"", "Ann", "B", "Bea", "Bob", "Bobby", "Brian", "Brianna", "Carol", "Cid"});
    start_with("panel='Boxes'");
    const struct {
        WPARAM key;
        std::u16string_view letters;
        // Down stops at the first contact of the next letter and Up at the last one of the
        // previous: from BO, Down gives Brian, and Up from BR gives Bobby. Both wrap at the ends.
        // Right adds the current contact's next letter, so it does nothing on "B", which has no
        // more.
        std::u16string_view current;
    } steps[] = {
        {VK_RIGHT, u"A", u"Ann"},   {VK_UP, u"C", u"Cid"},      {VK_DOWN, u"A", u"Ann"},
        {VK_DOWN, u"B", u"B"},      {VK_RIGHT, u"B", u"B"},     {'X', u"B", u"B"},
        {'O', u"BO", u"Bob"},       {VK_DOWN, u"BR", u"Brian"}, {VK_UP, u"BO", u"Bobby"},
        {VK_UP, u"BE", u"Bea"},     {VK_UP, u"BR", u"Brianna"}, {VK_DOWN, u"BE", u"Bea"},
        {VK_LEFT, u"B", u"B"},      {VK_DOWN, u"C", u"Carol"},  {'I', u"CI", u"Cid"},
        {VK_RIGHT, u"CID", u"Cid"}, {VK_DOWN, u"CID", u"Cid"},  {VK_BACK, u"CI", u"Cid"},
    };
    for (const auto& step : steps) {
        // Puts the index of the step into the message of a failure.
        SCOPED_TRACE(&step - steps);
        press({step.key, VK_RETURN});
        EXPECT_EQ(typed(), step.letters);
        EXPECT_EQ(selection(), step.current);
        device.type(u"z");  // With a selection, this only clears it.
    }
}

TEST_P(LetterBoxes, TheWholeListStaysAndScrollsToTheFirstFiveLetters) {
    std::vector<std::string> names(40, "Adam");
    names.emplace_back("Zacharias");
    write_contacts(names);
    start_with("panel='Boxes'");
    EXPECT_FALSE(result().tools().is_visible());
    EXPECT_EQ(result().grid().get_size(), result().get_size());

    device.type(u"zachar");
    // Six letters were typed but five are marked, the most that the boxes take. Row 40 follows the
    // forty Adams.
    EXPECT_EQ(rows().at(40), u"[Zacha]rias");
    const int top_row = result().grid().get_scroll_position();
    EXPECT_GT(top_row, 20);

    // Five steps left take the letters back without moving the list; Backspace after a single Z
    // returns it to the top.
    press({VK_LEFT, VK_LEFT, VK_LEFT, VK_LEFT, VK_LEFT});
    EXPECT_EQ(result().grid().get_scroll_position(), top_row);
    press({'Z', VK_BACK});
    EXPECT_EQ(result().grid().get_scroll_position(), 0);
}

TEST_P(LetterBoxes, AnEmptyAddressBookTakesEveryKey) {
    write_contacts({});
    start_with("panel='Boxes'");
    press({'A', VK_RIGHT, VK_DOWN, VK_RETURN, VK_RETURN, VK_LEFT, VK_BACK});
    EXPECT_EQ(typed() + selection(), u"");
}

}  // namespace
}  // namespace test
