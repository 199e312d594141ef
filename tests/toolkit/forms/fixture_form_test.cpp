/*
 * Plays a whole session on one complete form, on each device that all_devices() yields, and checks
 * what a user would see: title, soft keys, pixels and rows. The fixture loads the skin, builds the
 * form from it and runs it in its constructor, so a test begins with the window already up.
 */
#include "tests/support/probes.h"
#include "tests/support/toolkit_fixture.h"
#include "tests/toolkit/forms/fixture_form.h"

namespace test {
namespace {

constexpr COLORREF selected_row = RGB(0xA0, 0xC0, 0xFF);
constexpr COLORREF detail_background = RGB(0x2F, 0x6F, 0xED);

class WholeForm : public DeviceTest {
protected:
    WholeForm() { run(form); }

    // Called by the initializer of `form`, so the skin is loaded before the form is built, and
    // both happen before the constructor body runs the form.
    FixtureForm& create_form() {
        load_skin(fixture_form_skin);
        return make<FixtureForm>(properties);
    }

    /// A Smartphone has the form's buttons in its menu.
    void operate(std::u16string_view id, std::u16string_view caption) {
        if (GetParam().is_smartphone()) {
            device.press(VK_TSOFT2);
            device.choose({caption});
        } else {
            device.tap(center_of(*form.find_control(id)));
        }
    }

    FixtureForm& form = create_form();
    // Must stay below `form`: members are initialized in the order of declaration, and on_screen
    // needs the form.
    const POINT second_row = on_screen(form, {200, 70});
};

TEST_P(WholeForm, FiltersScrollsAndObeysItsButtonsAndMenus) {
    EXPECT_EQ(device.title(), u"Numbers");
    EXPECT_EQ(device.soft_keys(), (Lines{u"Open", u"Menu"}));
    EXPECT_GT(form.hint.get_lines().size(), 1U);

    device.tap(second_row);
    EXPECT_EQ(device.pixel(second_row), selected_row);
    // The tap selected row 1, counted from 0, so twenty steps down end at row 21.
    for (int step = 0; step < 20; ++step) {
        device.press(VK_DOWN);
    }
    EXPECT_EQ(form.grid.selected_row(), 21);
    EXPECT_GT(form.grid.get_scroll_position(), 10);

    // Of a hundred numbers 19 contain a 7: the ten from 70 to 79, and nine more that end in it.
    device.type(u"7");
    EXPECT_EQ(form.grid.get_row_count(), 19);
    // The numbers outside the seventies end in 7 and are odd, so only five rows are left.
    operate(u"even", u"Even");
    device.tap_soft_key(u"Menu");
    device.choose({u"Order", u"Falling"});
    EXPECT_EQ(form.rows, (Lines{u"78", u"76", u"74", u"72", u"70"}));
    EXPECT_EQ(form.grid.get_scroll_position(), 0);

    // Loading the skin again must not lose the state of the form: clearing takes away the text but
    // not the choice of even numbers, which leaves 50.
    load_skin(fixture_form_skin);
    operate(u"clear", u"Clear");
    EXPECT_EQ(form.grid.get_row_count(), 50);

    device.tap_soft_key(u"Menu");
    device.choose({u"Exit"});
    EXPECT_FALSE(device.is_running());
}

TEST_P(WholeForm, AModalFormOpensAndClosesOverIt) {
    const POINT middle{120, 160};
    for (int round = 0; round < 2; ++round) {
        device.tap_soft_key(u"Open");
        EXPECT_EQ(device.title(), u"Detail");
        EXPECT_EQ(device.pixel(middle), detail_background);
        // Goes to the modal form. Had it reached the form below, the later 42 would be added to it
        // and no longer find its row.
        device.type(u"1");

        GetParam().has_soft_keys() ? device.press(VK_TSOFT1) : device.tap_done();
        EXPECT_EQ(device.title(), u"Numbers");
        EXPECT_EQ(device.soft_keys(), (Lines{u"Open", u"Menu"}));
        EXPECT_EQ(device.pixel(middle), RGB(255, 255, 255));
    }
    device.type(u"42");
    EXPECT_EQ(form.rows, Lines{u"42"});

    // Closing the window with the modal form still open must end the program, not just that form.
    device.tap_soft_key(u"Open");
    device.close_window();
    EXPECT_FALSE(device.is_running());
}

INSTANTIATE_TEST_SUITE_P(On, WholeForm, all_devices(), device_name);

}  // namespace
}  // namespace test
