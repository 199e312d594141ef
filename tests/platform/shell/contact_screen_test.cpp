#include <gmock/gmock.h>

#include "platform/graphics/rect.h"
#include "platform/shell/contact_screen.h"
#include "tests/platform/shell/program_window.h"
#include "tests/support/shell_contents.h"
#include "tests/support/test_device.h"

namespace test {
namespace {

using platform::ContactFields;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

struct FakeContact : platform::ShownContact {
    platform::ContactDetails read() const override { return details; }

    Failure save(const ContactFields& fields) override {
        if (!failure) {
            saved.push_back(details.fields = fields);
            details.numbers = {{u"Mobile", fields.mobile}};
        }
        return failure;
    }

    Failure remove() override {
        removed = !failure;
        return failure;
    }

    void dial(std::u16string_view number) override { dialled.emplace_back(number); }

    platform::ContactDetails details{{u"Ada", u"Byron", u"Engines", u"11", u"22"},
                                     {{u"Mobile", u"11"}, {u"Work", u"22"}, {u"Fax", u"33"}}};
    Failure failure;
    std::vector<ContactFields> saved;
    std::vector<std::u16string> dialled;
    bool removed = false;
};

std::u16string selected_row() { return selected_text(shell_contents().rows); }

class ContactScreenTest : public testing::Test {
protected:
    void open() {
        device.run([this] { platform::show_contact_screen(contact); });
    }

    void open_new() {
        device.run([this] { platform::show_new_contact_screen(contact); });
    }

    void choose(std::u16string_view command) {
        device.press(VK_TSOFT2);
        device.choose({command});
    }

    FakeContact contact;
    TestDevice device;
    ProgramWindow window;
};

TEST_F(ContactScreenTest, DialsTheChosenNumberAndStays) {
    open();
    for (const WPARAM key : {VK_UP, VK_RETURN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_BACK}) {
        device.press(key);
    }
    device.double_tap(center_of(shell_contents().rows, u"Work: 22"));
    EXPECT_THAT(contact.dialled, ElementsAre(u"11", u"33", u"22"));

    device.press(VK_ESCAPE);
    EXPECT_FALSE(device.is_running());
    EXPECT_EQ(device.title(), u"Main");
    EXPECT_THAT(window.take(WM_KEYUP), IsEmpty());
}

TEST_F(ContactScreenTest, ShowsAContactThatHasNothing) {
    contact.details = {};
    open();
    for (const WPARAM key : {VK_DOWN, VK_RETURN, VK_TSOFT1}) {
        device.press(key);
    }
    EXPECT_THAT(contact.dialled, IsEmpty());
    EXPECT_FALSE(device.is_running());
}

TEST_F(ContactScreenTest, DoneSavesAChangeAndEscGivesItUp) {
    open();
    choose(u"Edit");
    device.type(u"x");
    device.press(VK_ESCAPE);
    choose(u"Edit");
    device.press(VK_TSOFT1);
    EXPECT_THAT(contact.saved, IsEmpty());

    choose(u"Edit");
    device.press(VK_BACK);
    device.press(VK_SHIFT, VK_TAB);
    device.press(VK_UP);
    device.press(VK_UP);
    device.type(u"0");
    device.press(VK_TSOFT1);
    EXPECT_THAT(contact.saved,
                ElementsAre(ContactFields{u"Ad", u"Byron", u"Engines", u"110", u"22"}));
    EXPECT_EQ(selected_row(), u"Mobile: 110");
}

TEST_F(ContactScreenTest, CtrlEnterIsDoneAndNothingElse) {
    open();
    device.press(VK_DOWN);
    choose(u"Edit");
    device.type(u"m");
    device.press(VK_CONTROL, VK_RETURN);
    EXPECT_THAT(contact.saved,
                ElementsAre(ContactFields{u"Adam", u"Byron", u"Engines", u"11", u"22"}));

    choose(u"Delete");
    device.press(VK_CONTROL, VK_RETURN);
    EXPECT_TRUE(device.message_box());
    device.press(VK_ESCAPE);
    device.press(VK_CONTROL, VK_RETURN);
    EXPECT_FALSE(device.is_running());
    EXPECT_FALSE(contact.removed);
    EXPECT_THAT(contact.dialled, IsEmpty());
    EXPECT_THAT(window.take(WM_KEYDOWN), IsEmpty());

    open_new();
    device.type(u"Bea");
    device.press(VK_CONTROL, VK_RETURN);
    EXPECT_FALSE(device.is_running());
    EXPECT_THAT(contact.saved, ElementsAre(_, ContactFields{.first_name = u"Bea"}));
}

TEST_F(ContactScreenTest, AFailedSaveKeepsWhatWasTyped) {
    contact.failure = u"The disk is full.";
    open_new();
    device.press(VK_TAB);
    device.type(u"Lov");
    device.press(VK_TSOFT1);
    EXPECT_EQ(device.message_box(), contact.failure);

    contact.failure.reset();
    device.press(VK_RETURN);
    device.type(u"elace");
    device.press(VK_TSOFT1);
    EXPECT_THAT(contact.saved, ElementsAre(ContactFields{.last_name = u"Lovelace"}));
    EXPECT_FALSE(device.is_running());
}

TEST_F(ContactScreenTest, DeleteAsksFirstAndReportsAFailure) {
    open();
    const std::vector<WPARAM> refusals[] = {
        {VK_RETURN}, {VK_ESCAPE}, {VK_TSOFT2}, {VK_LEFT, VK_RIGHT, VK_RETURN}};
    for (const auto& keys : refusals) {
        choose(u"Delete");
        EXPECT_EQ(selected_text(shell_contents().buttons), u"Cancel");
        for (const WPARAM key : keys) {
            device.press(key);
        }
        EXPECT_FALSE(contact.removed);
        EXPECT_EQ(device.message_box(), std::nullopt);
    }

    contact.failure = u"The folder is read-only.";
    for (const std::vector<WPARAM>& answer : {std::vector{VK_TSOFT1}, {VK_LEFT, VK_RETURN}}) {
        choose(u"Delete");
        for (const WPARAM key : answer) {
            device.press(key);
        }
        EXPECT_EQ(device.message_box(), contact.failure);
        device.press(VK_RETURN);
    }

    contact.failure.reset();
    choose(u"Delete");
    device.tap_soft_key(u"Delete");
    EXPECT_TRUE(contact.removed);
    EXPECT_FALSE(device.is_running());
}

TEST_F(ContactScreenTest, ClosingTheWindowIsNoAnswerToDelete) {
    open();
    choose(u"Delete");
    device.close_window();
    EXPECT_FALSE(contact.removed);
    EXPECT_FALSE(device.is_running());
}

TEST_F(ContactScreenTest, ClosingTheWindowOverAnUnsavedEditAsksFirst) {
    open();
    choose(u"Edit");
    device.type(u"m");
    device.close_window();
    device.close_window();
    EXPECT_EQ(selected_text(shell_contents().buttons), u"Cancel");
    device.press(VK_RETURN);
    device.close_window();
    device.tap_soft_key(u"Cancel");
    EXPECT_EQ(device.message_box(), std::nullopt);
    EXPECT_EQ(selected_row(), u"First name: Adam");
    EXPECT_THAT(window.take(WM_CLOSE), IsEmpty());

    device.close_window();
    device.tap_soft_key(u"Discard");
    EXPECT_FALSE(device.is_running());
    EXPECT_THAT(contact.saved, IsEmpty());
    EXPECT_EQ(window.take(WM_CLOSE).size(), 1U);
}

TEST_F(ContactScreenTest, ASignalEndsItWithoutAQuestion) {
    open_new();
    device.type(u"A");
    device.close_window();
    device.terminate();
    EXPECT_FALSE(device.is_running());
    EXPECT_THAT(contact.saved, IsEmpty());
}

TEST(ContactScreen, ItsLastRowsAreReachedByKeyAndByMouseOnEveryDevice) {
    for (const platform::DeviceProfile& profile : platform::device_profiles) {
        FakeContact contact;
        contact.details.numbers.insert(contact.details.numbers.begin(), 2, {u"Other", u"0"});
        TestDevice device(profile);
        const auto scroll_down = [&] { device.drag({2, profile.work_area().bottom - 1}, {2, 0}); };
        device.run([&] { platform::show_contact_screen(contact); });

        scroll_down();
        device.tap(center_of(shell_contents().rows, u"Fax: 33"));
        EXPECT_THAT(contact.dialled, ElementsAre(u"33"));

        device.tap_soft_key(u"Menu");
        device.tap(center_of(shell_contents().menu, u"Edit"));
        scroll_down();
        device.tap(center_of(shell_contents().rows, u"Home: "));
        device.type(u"44");
        device.press(VK_TAB);
        EXPECT_FALSE(platform::is_empty(shell_contents().rows.front().area));
        device.tap_soft_key(u"Done");
        EXPECT_EQ(contact.details.fields.home, u"44");
    }
}

}  // namespace
}  // namespace test
