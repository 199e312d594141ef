/*
 * Drives the plain text search by keys and taps and compares what the user would see: the rows
 * with the matched part in brackets, the typed text, the selection, and what the desktop was asked
 * to open. Each test starts the program afresh, and its later steps build on the text and
 * selection that the earlier ones left.
 */
#include "tests/app/app_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PlainText = AppFixture;
INSTANTIATE_TEST_SUITE_P(Devices, PlainText, three_devices);

TEST_P(PlainText, TypingNarrowsToWordStartsAndErasingWidensAgain) {
    start();
    device.type(u"jo");
    EXPECT_THAT(rows(), ElementsAre(u"Ann Clark ([Jo]nes)", u"[Jo]hn Smith"));
    // The text is now "john sx", which nothing matches. Erasing the x leaves "john s", one match
    // that runs across the blank between the two names.
    device.type(u"hn sx");
    EXPECT_THAT(rows(), IsEmpty());
    device.press(VK_BACK);
    EXPECT_THAT(rows(), ElementsAre(u"[John S]mith"));

    device.tap(point_of({u"Result", u"Tools", u"btnErase"}));
    EXPECT_EQ(rows().size(), 6U);
    device.type(u"é");
    EXPECT_EQ(typed(), u"É");
    EXPECT_THAT(rows(), ElementsAre(u"[É]lise Øst"));
}

TEST_P(PlainText, TheSelectionMovesBetweenTheNumberLineAndTheRows) {
    start();
    // All steps run in one program, each from the selection before it: Up from the first row
    // reaches the number line, while Left or a typed letter leaves nothing selected.
    const struct {
        WPARAM key;
        std::u16string_view selected;
    } steps[] = {
        {VK_DOWN, u""},
        {VK_RETURN, u"number line"},
        {VK_DOWN, u"Ann Clark (Jones)"},
        {VK_DOWN, u"Bob Adams"},
        {VK_HOME, u"Ann Clark (Jones)"},
        {VK_UP, u"number line"},
        {VK_END, u"Élise Øst"},
        {VK_LEFT, u""},
        {VK_RIGHT, u"Ann Clark (Jones)"},
        {'B', u""},
    };
    for (const auto& step : steps) {
        device.press(step.key);
        EXPECT_EQ(selection(), step.selected) << "after the key " << step.key;
    }
}

TEST_P(PlainText, TheTypedNumberIsPhonedByEnterAndByTheButton) {
    start();
    device.type(u"+15");
    // The first Enter selects the number line and the second calls; the button below needs one
    // tap.
    press({VK_RETURN, VK_RETURN});
    device.type(u"5");
    device.tap(point_of({u"Result", u"Tools", u"btnCall"}));
    EXPECT_THAT(desktop.opened(), ElementsAre("tel:+15", "tel:+155"));
}

TEST_P(PlainText, CtrlEnterNeitherDialsNorOpens) {
    start();
    device.type(u"bob");
    // Without Ctrl, these two would select the number line and then call.
    device.press(VK_CONTROL, VK_RETURN);
    device.press(VK_CONTROL, VK_RETURN);
    EXPECT_EQ(selection(), u"");
    device.press(VK_RIGHT);
    device.press(VK_CONTROL, VK_RETURN);
    EXPECT_EQ(device.title(), u"Dexaro");
    EXPECT_EQ(selection(), u"Bob Adams");
    EXPECT_THAT(desktop.opened(), IsEmpty());
}

TEST_P(PlainText, ATapOpensTheContactAndTakesTheSelectionFromTheNumberLine) {
    start();
    device.type(u"bob");
    device.press(VK_RETURN);
    device.tap(first_row());
    press({VK_RETURN, VK_ESCAPE});
    EXPECT_EQ(selection(), u"Bob Adams");

    // Enter opens Bob's contact again instead of calling from the number line, so the one call is
    // that of the Enter after the tap.
    press({VK_RETURN, VK_ESCAPE});
    EXPECT_THAT(desktop.opened(), ElementsAre("tel:+1555003"));
}

TEST_P(PlainText, TheListFollowsEditsAndKeepsTheTypedText) {
    start();
    device.type(u"b");

    choose({u"New contact"});
    device.type(u"Bea");
    device.press(VK_TSOFT1);
    EXPECT_THAT(rows(), ElementsAre(u"[B]ea", u"[B]ob Adams", u"[B]rian Eno"));

    press({VK_RIGHT, VK_RETURN});
    choose({u"Edit"});
    device.press(VK_TAB);
    device.type(u"Best");
    press({VK_TSOFT1, VK_ESCAPE});
    EXPECT_THAT(rows(), ElementsAre(u"[B]ea [B]est", u"[B]ob Adams", u"[B]rian Eno"));

    // Down moves from Bea Best to Bob Adams, so his is the contact deleted.
    press({VK_RIGHT, VK_DOWN, VK_RETURN});
    choose({u"Delete"});
    device.press(VK_TSOFT1);
    EXPECT_THAT(rows(), ElementsAre(u"[B]ea [B]est", u"[B]rian Eno"));
    EXPECT_EQ(typed(), u"B");
    EXPECT_EQ(selection(), u"");
}

}  // namespace
}  // namespace test
