/*
 * Drives the menu bar on simulated devices by soft keys, key presses and menu choices, and
 * compares what the device shows and what a listener probe records. The first group runs on each
 * kind of device in turn, with one button and one submenu on a form. Later groups look at the
 * Pocket PC toolbar, the native menu of a smartphone and its Back key. Changes to a bar reach the
 * device when it settles, so tests settle it before they read the bar.
 */
#include "platform/graphics/rect.h"
#include "platform/shell/shell.h"
#include "tests/support/expect_fatal.h"
#include "tests/support/log_capture.h"
#include "tests/support/probes.h"
#include "tests/support/toolkit_fixture.h"
#include "toolkit/menus/control_menu_main.h"
#include "toolkit/menus/menu_main_button.h"
#include "toolkit/menus/popup_menu.h"

namespace vestor {
namespace {

using test::Lines;

constexpr std::string_view skin = "form Main { point Size = 200, 200  int StartPosition = 3 }";

// Runs at each opening of the submenu and appends to the entry it gets. The separator at the end
// has nothing after it, and the tests expect four lines, so it must not be drawn. The long command
// needs memory of its own outside the string object, which makes a reference kept past the menu's
// rebuild more likely to show.
void fill_sample_menu(MenuEntry& menu) {
    MenuEntry& sort = menu.append({u"sort", u"Sort"});
    sort.append({u"by first name", u"First name"}).checked = true;
    sort.append({u"by last name", u"Last name"});
    menu.add_separator();
    menu.append({u"delete", u"Delete"}).enabled = false;
    menu.append({u"a command too long to live inside its string", u"Exit"});
    menu.add_separator();
}

// The order of the members matters: the form is opened with a pointer to the probe, and the bar
// and its keys are then made on the form. The constructor's body comes after all of them, so the
// form starts running with a complete bar and a listener that can fill the menu.
class MenuBar : public test::DeviceTest {
protected:
    MenuBar() {
        events.fill_menu = fill_sample_menu;
        run(form);
    }

    test::ListenerProbe events;
    Form& form = open(skin, &events);
    ControlMenuMain& menu_main = make<ControlMenuMain>(form, u"MenuMain", CreationMode::NoSkin);
    MenuMainButton& panel = make<MenuMainButton>(form, u"panel", u"Panel", 0, ok_key_group);
    MenuMainSubMenu& menu = make<MenuMainSubMenu>(form, u"menu", u"Menu", 1, menu_key_group);
};

TEST_P(MenuBar, AButtonFollowsItsItemAndSendsItsCommand) {
    EXPECT_EQ(device.soft_keys(), (Lines{u"Panel", u"Menu"}));
    device.tap_soft_key(u"Panel");
    EXPECT_EQ(events.take(), Lines{u"command panel"});

    panel.set_caption(u"Keys");
    panel.set_enabled(false);
    device.settle();
    device.tap_soft_key(u"Keys");
    EXPECT_EQ(events.take(), Lines{});
}

TEST_P(MenuBar, ASubmenuCascadesAndIsFilledAnewEachTime) {
    device.tap_soft_key(u"Menu");
    EXPECT_EQ(device.menu(), (Lines{u"Sort >", u"-", u"[Delete]", u"Exit"}));
    device.press(VK_RIGHT);
    EXPECT_EQ(device.menu(), (Lines{u"* First name", u"Last name"}));
    device.choose({u"Last name"});
    EXPECT_EQ(events.take(), Lines{u"command by last name"});

    device.tap_soft_key(u"Menu");
    // The listener appends the same entries again, so a menu that kept its old ones would have
    // eight lines here instead of four.
    EXPECT_EQ(device.menu().size(), 4U);
    device.press(VK_ESCAPE);
    EXPECT_EQ(events.take(), Lines{});
}

TEST_P(MenuBar, ACommandSurvivesTheRebuildThatItCausesAndNoMenuLeaks) {
    // The listener refreshes the skin as its reaction to the command, so the menu is rebuilt while
    // the choice is still being handled. The command's full text must still arrive.
    events.react = [this] { properties.refresh_skin(); };
    const auto choose_exit = [this] {
        device.tap_soft_key(u"Menu");
        device.choose({u"Exit"});
        EXPECT_EQ(events.take(), Lines{u"command a command too long to live inside its string"});
    };
    choose_exit();
    // Counted after one full round, because the rebuilt bar may own menus that were not there at
    // the start. The second round must end with the same number.
    const std::size_t handles = platform::Shell::current()->menus().size();
    choose_exit();
    EXPECT_EQ(platform::Shell::current()->menus().size(), handles);
}

INSTANTIATE_TEST_SUITE_P(On, MenuBar, test::all_devices(), test::device_name);

class Toolbar : public test::PocketPcTest {
protected:
    Toolbar() { load_skin(skin); }

    // Makes a form with a bar that has no items yet. Callers add items after place() and then
    // settle the device.
    Form& open_with_bar() {
        Form& form = make<Form>(nullptr, properties, u"Main");
        make<ControlMenuMain>(form, u"MenuMain", CreationMode::NoSkin);
        form.place();
        return form;
    }
};

// The buttons are made in the order 3, 1, 2 and must appear by their order numbers. The ampersand
// in Sort marks its access key and is not part of the text on the button.
TEST_F(Toolbar, HasAButtonForEveryItemWithoutAmpersands) {
    Form& form = open_with_bar();
    make<MenuMainButton>(form, u"c", u"Help", 3);
    make<MenuMainButton>(form, u"a", u"&Sort", 1);
    make<MenuMainSubMenu>(form, u"b", u"View", 2);
    device.settle();
    EXPECT_EQ(device.soft_keys(), (Lines{u"Sort", u"View", u"Help"}));
}

TEST_F(Toolbar, AButtonShowsItsImageIfTheStripHasThatMany) {
    // The image index travels in the order argument and comes back through get_order(), so one
    // number both picks the image and sorts the button. Button 0 has no image, button 1 has image
    // 2 and is 16 pixels wider, and button 2 asks for image 3, which the strip lacks, so it is as
    // wide as button 0.
    struct Pictured : MenuMainButton {
        Pictured(Form& form, int image) : MenuMainButton(form, {}, u"Go", image) {}
        MenuEntry fill_entry() override {
            MenuEntry entry = MenuMainButton::fill_entry();
            entry.wince_bug_resource_id = get_order();
            return entry;
        }
    };
    Form& form = open_with_bar();
    for (const int image : {-1, 2, 3}) {
        make<Pictured>(form, image);
    }
    device.settle();
    const auto buttons = platform::Shell::current()->contents().buttons;
    const auto width = [&](int index) { return platform::width_of(buttons.at(index).area); };
    EXPECT_EQ(width(1), width(0) + 16);
    EXPECT_EQ(width(2), width(0));
}

TEST_F(Toolbar, FiveFormsAtATimeCanHaveOne) {
    // Nine forms, more than can exist at once, come and go one by one. This works only if each bar
    // gives its id back when it is destroyed. The five forms made afterwards stay, so the sixth
    // finds no id.
    for (int count = 0; count < 9; ++count) {
        Form passing(nullptr, properties, u"Main");
        const ControlMenuMain menu_main(passing, u"MenuMain", CreationMode::NoSkin);
        passing.place();
    }
    for (int count = 0; count < 5; ++count) {
        open_with_bar();
    }
    EXPECT_FATAL(open_with_bar(), "Add more tolbar ids");
}

using NativeMenu = test::SmartphoneTest;

TEST_F(NativeMenu, AnItemHasItsShortcutAndTheNextFreeId) {
    MenuEntry entry(u"edit", u"Edit");
    entry.append({u"copy", u"Copy"}).shortcut = u"Ctrl+C";
    const UniqueMenu menu(CreatePopupMenu());
    // The list begins with 102 slots in use. The id of the new item is an index into the same
    // list, so it must lead to the slot of Copy and not to one of the older slots.
    std::vector<MenuChoice> choices(102);
    fill_native_menu(entry, menu.get(), choices);

    const platform::MenuItem item = platform::Shell::current()->menus().find(menu.get())->at(0);
    EXPECT_EQ(item.caption, u"Copy");
    EXPECT_EQ(item.shortcut, u"Ctrl+C");
    EXPECT_EQ(choices.at(item.command).command, u"copy");
}

using BackKey = test::SmartphoneTest;

TEST_F(BackKey, IsEscAndBackspaceAndLeavesOnlyWhenATopFormWantsNeither) {
    // Gives the form a bar and a focused probe, and settles the device so that the focus is in
    // place before a key is pressed.
    const auto probe_on = [this](Form& form) -> test::ControlProbe& {
        make<ControlMenuMain>(form, u"MenuMain", CreationMode::NoSkin);
        auto& probe = make<test::ControlProbe>(form, u"probe", CreationMode::NoSkin);
        form.set_focus(&probe);
        device.settle();
        return probe;
    };
    // Whether Back leaves the program is read from the log: the shell call that passes the key on
    // to the system appears there or not.
    const auto back_leaves = [this] {
        const std::string log = test::log_of([this] { device.press(VK_TBACK); });
        return log.find("SHSendBackToFocusWindow") != std::string::npos;
    };
    Form& form = open(skin);
    test::ControlProbe& probe = probe_on(form);
    probe.takes_input = true;
    EXPECT_FALSE(back_leaves());
    // One press of Back arrives as two keys, with both down events before both up events.
    EXPECT_EQ(probe.take(), (Lines{u"down Esc", u"down Backspace", u"up Esc", u"up Backspace"}));

    // A form with a parent is not a top form, so Back stays within it, and its own probe gets the
    // four events.
    Form& dialog = make<Form>(&form, properties, u"Main");
    test::ControlProbe& in_dialog = probe_on(dialog);
    EXPECT_FALSE(back_leaves());
    EXPECT_EQ(in_dialog.take().size(), 4U);

    dialog.close();
    // With the dialog closed, the key reaches the first form again. Its probe now refuses both Esc
    // and Backspace, so the press goes to the system.
    probe.takes_input = false;
    EXPECT_TRUE(back_leaves());
}

}  // namespace
}  // namespace vestor
