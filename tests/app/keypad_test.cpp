/*
 * Types on the two digit keypads and checks the number line, the matching rows and the calls that
 * result. A key can mean one thing when pressed and another when held for 0.4 s, so many tests
 * turn on the order of key events and on the time between them. Each test runs on three devices.
 */
#include "tests/app/app_fixture.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Keypad = AppFixture;
INSTANTIATE_TEST_SUITE_P(Devices, Keypad, three_devices);

TEST_P(Keypad, ADigitStandsForTheLettersOfItsKey) {
    start_with("panel='Smartphone'");
    device.type(u"2");
    EXPECT_THAT(rows(), ElementsAre(u"[A]nn [C]lark (Jones)", u"[B]ob [A]dams", u"[B]rian Eno"));
    device.tap(point_of({u"FilterSmartphone", u"chk6"}));
    device.type(u"b0");
    // Read as 2=B, 6=O, B as itself and 0=space, this matches "Bob " with its space. A letter from
    // a keyboard stands only for itself.
    EXPECT_EQ(typed(), u"26B0");
    EXPECT_THAT(rows(), ElementsAre(u"[Bob ]Adams"));

    // Holding Backspace empties the line, so the next digits start a new search: 6=Ø, 7=S, 8=T.
    device.hold(VK_BACK, 0.4s);
    device.type(u"678");
    EXPECT_THAT(rows(), ElementsAre(u"Élise [Øst]"));
}

TEST_P(Keypad, HoldingAKeyTypesItsSecondMeaningOnce) {
    start_with("panel='Smartphone'");
    device.hold('0', 0.39s);
    device.hold('0', 0.4s);
    device.hold('5', 2s);
    const POINT plus = point_of({u"FilterSmartphone", u"chkPlus"});
    device.tap(plus);
    device.pointer_down(plus);
    device.wait(1s);
    device.pointer_up(plus);
    // In order: 0 released just too early for its second meaning, 0 held long enough for a plus, 5
    // typed once despite two seconds, then the same button tapped for * and held for #.
    EXPECT_EQ(typed(), u"0+5*#");

    device.press(VK_BACK);
    // The first Return selects the number line and the second calls it.
    press({VK_RETURN, VK_RETURN});
    EXPECT_THAT(desktop.opened(), ElementsAre("tel:0+5%2A"));
}

TEST_P(Keypad, OverlappingKeysLoseNothing) {
    start_with("panel='Smartphone'");
    device.key_down('2');
    device.key_down('3');
    device.key_up('2');
    device.key_down('3');  // Auto-repeat.
    device.type(u"x");
    device.key_up('3');
    device.key_down('4');
    device.press(VK_RETURN);
    device.key_up('4');
    device.wait(1s);
    // Each digit comes before the key that overtakes it: X follows 3 although 3 is still down, and
    // 4 is typed before Return acts.
    EXPECT_EQ(typed(), u"23X4");
    EXPECT_EQ(selection(), u"number line");
}

TEST_P(Keypad, AHiddenKeypadTypesNothingIntoTheNextPanel) {
    start_with("panel='Smartphone'");
    device.key_down('5');
    device.press(VK_TSOFT1);
    device.wait(1s);
    device.key_up('5');
    EXPECT_EQ(typed(), u"");

    // Three more changes of panel lead back to the first keypad, which must still take a 5.
    press({VK_TSOFT1, VK_TSOFT1, VK_TSOFT1, '5'});
    EXPECT_EQ(typed(), u"5");
}

TEST_P(Keypad, TheCrossTypesTheKeyThatTheCursorStaysOn) {
    start_with("panel='T'");
    press({VK_UP, VK_UP, VK_UP});
    device.wait(0.4s);
    press({VK_LEFT});
    // Too short a stay, so this key is passed over and adds nothing to the number.
    device.wait(0.3s);
    press({VK_DOWN});
    device.wait(0.4s);
    press({VK_RIGHT, VK_RIGHT});
    device.wait(0.4s);
    press({VK_RIGHT});
    device.hold(VK_RIGHT, 0.4s);
    EXPECT_EQ(typed(), u"17*#");

    device.tap(point_of({u"FilterT", u"chkEnter"}));
    EXPECT_EQ(selection(), u"number line");
    press({VK_LEFT, VK_LEFT});
    device.hold(VK_LEFT, 0.4s);
    EXPECT_EQ(typed(), u"");
}

TEST_P(Keypad, EachKeypadKeepsItsOwnLayout) {
    write_contacts({"Анна", "Ben"});
    start_with("panel='Smartphone'");
    choose({u"Keypad letters", u"Cyrillic"});
    device.type(u"2");
    // With the Cyrillic layout, 2 finds both B and А. The other keypad below keeps its Latin
    // letters and finds Ben alone.
    EXPECT_THAT(rows(), ElementsAre(u"[B]en", u"[А]нна"));

    press({VK_TSOFT1, '2'});
    EXPECT_THAT(rows(), ElementsAre(u"[B]en"));
    device.type(u"1");
    EXPECT_THAT(rows(), IsEmpty());
}

}  // namespace
}  // namespace test
