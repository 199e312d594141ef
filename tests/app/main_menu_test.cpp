/*
 * Runs the whole program through its main menu and soft keys on three devices. The tests cover the
 * menu's contents, the cycle of panels, the settings and the About form. Settings are checked
 * twice by the same loop, first in the running program and then after a restart, so each must both
 * take effect and be saved.
 */
#include "tests/app/app_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

using MainMenu = AppFixture;
INSTANTIATE_TEST_SUITE_P(Devices, MainMenu, three_devices);

TEST_P(MainMenu, ListsWhatAppliesAndExits) {
    start();
    EXPECT_EQ(device.title(), u"Dexaro");
    EXPECT_THAT(device.soft_keys(), ElementsAre(u"Panel", u"Menu"));
    device.press(VK_TSOFT2);
    EXPECT_THAT(device.menu(), ElementsAre(u"New contact", u"-", u"Name order >", u"-",
                                           u"Bold text", u"Text size >", u"-", u"Skin >",
                                           u"Language >", u"About", u"-", u"Exit"));
    device.choose({u"Exit"});
    EXPECT_FALSE(device.is_running());
    // A session that changes nothing leaves no settings file behind.
    EXPECT_FALSE(exists(device.home() / "program/settings.ini"));
}

TEST_P(MainMenu, ThePanelKeyCyclesAndEmptiesTheTypedText) {
    start();
    for (const auto* id : {u"FilterSmartphone", u"FilterT", u"FilterBoxes", u"FilterNone"}) {
        // A letter and a selection are put in place first, so that the panel key has something to
        // clear.
        press({'B', VK_RETURN, VK_TSOFT1});
        EXPECT_EQ(panel().get_id(), id);
        EXPECT_EQ(typed() + selection(), u"");
        // The result area must end exactly where the panel below it begins, whatever that panel's
        // height.
        EXPECT_EQ(result().get_size().y, panel().get_position().y);
    }
}

TEST_P(MainMenu, EveryChoiceTakesEffectAtOnceAndSurvivesARestart) {
    start();
    device.press(VK_TSOFT1);
    choose({u"Keypad letters", u"Cyrillic"});
    device.type(u"ad");
    // Height and colour are taken before the changes, as the measure for the larger text and the
    // dark skin.
    const int normal_height = result().grid().get_row_height(0);
    const COLORREF light = device.pixel(first_row());

    choose({u"Name order", u"Last name first"});
    // The same choice again must not switch the order back, as a plain toggle would.
    choose({u"Name order", u"Last name first"});
    choose({u"Bold text"});
    choose({u"Text size", u"Large"});
    choose({u"Skin", u"Dark"});
    choose({u"Language", u"Deutsch"});
    EXPECT_THAT(rows(), ElementsAre(u"[Ad]ams, Bob"));

    // The first round looks at the running program and restarts it at the end; the second sees
    // only what was saved.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        EXPECT_EQ(panel().get_id(), u"FilterSmartphone");
        EXPECT_EQ(document().settings.smartphone_panel_type, u"Cyrillic");
        EXPECT_EQ(panel().get_item(0).display_name, u"Adams, Bob");
        EXPECT_GT(result().grid().get_row_height(0), normal_height);
        EXPECT_NE(device.pixel(first_row()), light);
        EXPECT_EQ(device.soft_keys().at(1), u"Menü");
        device.press(VK_TSOFT2);
        EXPECT_THAT(device.menu(), testing::Contains(u"* Fettschrift"));
        // Up wraps from the top of the menu to its last item, Exit, so no German caption is
        // needed.
        press({VK_UP, VK_RETURN});
        ASSERT_FALSE(device.is_running());
        start();
    }
}

TEST_P(MainMenu, AboutOpensTheMakersPageAndCloses) {
    start();
    choose({u"About"});
    vestor::Form& about = *vestor::Form::current();
    // These tests set up no distributor's logo, so the button over it has to stay hidden.
    EXPECT_FALSE(about.find_control(u"btnLOGO")->is_visible());
    // A smartphone has no touch screen, so its right soft key opens the page that other devices
    // reach by a tap.
    if (GetParam().is_smartphone()) {
        device.press(VK_TSOFT2);
    } else {
        device.tap(point_of({u"btnOrva"}, about));
    }
    EXPECT_THAT(desktop.opened(), ElementsAre("https://example.org/"));

    if (GetParam().has_soft_keys()) {
        device.press(VK_TSOFT1);
    } else {
        device.tap_done();
    }
    // The main form's own soft keys must be back, and typing must reach it again.
    EXPECT_THAT(device.soft_keys(), ElementsAre(u"Panel", u"Menu"));
    device.type(u"b");
    EXPECT_EQ(typed(), u"B");

    choose({u"About"});
    device.close_window();
    // Closing the window while About is open has to end the program, not just the form.
    EXPECT_FALSE(device.is_running());
}

}  // namespace
}  // namespace test
