/*
 * Checks where a button ends up when its skin gives it an action: on the form, on a soft key, in
 * the window's title or in the menu. The parameterised tests build a skin around one action name,
 * open it with a main menu, let the device settle and read the result back through the form, its
 * menu manager or the device. The last test runs on a smartphone only and uses buttons without an
 * action.
 */
#include "tests/support/probes.h"
#include "tests/support/toolkit_fixture.h"
#include "toolkit/controls/control_button.h"
#include "toolkit/controls/control_check_box.h"
#include "toolkit/menus/control_menu_main.h"

namespace vestor {
namespace {

using test::Lines;

std::string skin_with(std::string_view action) {
    return R"(form Main {
        point Size = 200, 200
        control MenuMain { }
        control button "Auto.Button" {
            point Size = 40, 40
            string Text = "Go"
            string Action = ")" +
           std::string(action) + "\" } }";
}

class ButtonActions : public test::DeviceTest {
protected:
    // The menu is added before the form runs. The button needs no such call, since the tests find
    // it by its id straight after opening.
    Form& open_with(std::string_view action) {
        Form& form = open(skin_with(action), &events);
        add<ControlMenuMain>(form, u"MenuMain");
        run(form);
        return form;
    }

    test::ListenerProbe events;
};

/// Where a person finds the form's button.
std::string places_of_button(Form& form) {
    // The button is looked up anew on each call, so no reference to it is held across a load_skin.
    const Control& button = *form.find_control(u"button");
    std::string places;
    // Each place adds a word with a trailing space, so a button that is on the form and holds the
    // focus yields "form focus ", and one found nowhere yields an empty string.
    places += button.hit_test({1, 1}) ? "form " : "";
    places += form.get_focus() == &button ? "focus " : "";
    places += form.get_menu_manager().compose_ok_key().caption == u"Go" ? "left " : "";
    places += form.get_menu_manager().compose_menu_key().caption == u"Go" ? "right " : "";
    return places;
}

TEST_P(ButtonActions, PutTheButtonWhereTheDeviceExpectsIt) {
    const struct {
        std::string_view action, smartphone, soft_keys, pocket_pc;
    } cases[] = {
        {"NOTHING", "right ", "form focus ", "form focus "},
        {"BORDER_LEFT", "", "", ""},
        {"BUTTON_CLOSE", "right ", "form focus ", "form focus "},
        {"BUTTON_MINIMIZE", "", "form focus ", "form focus "},
        {"BUTTON_SYSMENU", "", "", ""},
        {"BUTTON_OK", "left ", "left ", ""},
        {"BUTTON_CANCEL", "right ", "form focus right ", "form focus "},
        {"BUTTON_YES", "left ", "form focus left ", "form focus "},
        {"BUTTON_NO_MENU", "form focus ", "form focus ", "form focus "},
    };
    // One form serves the whole table, so each row also tests the change from the previous row's
    // action.
    Form& form = open_with("NOTHING");
    for (const auto& row : cases) {
        load_skin(skin_with(row.action));
        device.settle();
        // The smartphone column is chosen before soft keys are looked at. BUTTON_CANCEL is thus
        // expected as "right " on a smartphone, but as "form focus right " on another device with
        // soft keys.
        EXPECT_EQ(places_of_button(form), GetParam().is_smartphone()   ? row.smartphone
                                          : GetParam().has_soft_keys() ? row.soft_keys
                                                                       : row.pocket_pc)
            << row.action;
    }
}

TEST_P(ButtonActions, ACaptionIsTheWindowsTitle) {
    Form& form = open_with("CAPTION");
    EXPECT_EQ(device.title(), u"Go");
    dynamic_cast<ControlButton&>(*form.find_control(u"button")).set_text(u"Gone");
    device.settle();
    EXPECT_EQ(device.title(), u"Gone");
}

TEST_P(ButtonActions, CloseReportsItsClickAndClosesTheForm) {
    Form& form = open_with("BUTTON_CLOSE");
    // As in the table above, a smartphone has this button on its right key only. Elsewhere it is
    // on the form, and 5, 30 lies within its 40 by 40 pixels.
    GetParam().is_smartphone() ? device.press(VK_TSOFT2)
                               : device.tap(test::on_screen(form, {5, 30}));
    EXPECT_EQ(events.take(), Lines{u"click button"});
    EXPECT_FALSE(device.is_running());
}

TEST_P(ButtonActions, OkClicksOnceFromItsKeyOrDoneEvenWhenThatReplacesIt) {
    open_with("BUTTON_OK");
    // The skin is reloaded from inside the click, while the button that reports it is still at
    // work.
    events.react = [this] { properties.refresh_skin(); };
    if (GetParam().has_soft_keys()) {
        device.tap_soft_key(u"Go");
        EXPECT_EQ(events.take(), Lines{u"click button"});
    }
    // A device with soft keys that is no smartphone runs both blocks, so its second click comes
    // after a reload.
    if (!GetParam().is_smartphone()) {
        device.tap_done();
        EXPECT_EQ(events.take(), Lines{u"click button"});
    }
}

INSTANTIATE_TEST_SUITE_P(On, ButtonActions, test::all_devices(), test::device_name);

using SmartphoneButtons = test::SmartphoneTest;

TEST_F(SmartphoneButtons, BecomeMenuEntriesThatFollowTheirState) {
    Form& form = open(R"(form Main {
        point Size = 200, 200
        control MenuMain { int WantFocus = 0 }
        control box { string Text = "Box"  int ZOrder = 2 }
        control button { string Text = "Button"  int ZOrder = 1 }
        control key { string Text = "Key"  int WantFocus = 0  point Size = 9, 9 }
    })");
    add<ControlMenuMain>(form, u"MenuMain");
    const auto& key = add<ControlButton>(form, u"key");
    auto& button = add<ControlButton>(form, u"button");
    const auto& box = add<ControlCheckBox>(form, u"box");
    run(form);
    EXPECT_TRUE(key.hit_test({1, 1}));
    EXPECT_EQ(form.get_focus(), nullptr);

    // Button comes before Box, as their ZOrder values 1 and 2 and the add calls have it, although
    // the skin names box first.
    device.press(VK_TSOFT2);
    EXPECT_EQ(device.menu(), (Lines{u"Button", u"Box"}));
    device.choose({u"Box"});
    EXPECT_TRUE(box.is_checked());

    button.set_enabled(false);
    device.press(VK_TSOFT2);
    EXPECT_EQ(device.menu(), (Lines{u"[Button]", u"* Box"}));
    device.press(VK_ESCAPE);

    // With a single entry left there is no menu to open: the entry itself takes the right soft
    // key.
    button.set_visible(false);
    device.settle();
    EXPECT_EQ(device.soft_keys(), (Lines{u"", u"Box"}));
}

}  // namespace
}  // namespace vestor
