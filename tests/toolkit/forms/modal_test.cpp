/*
 * Checks how a modal form shares the program with its owner: who gets the input, what ends the
 * nested message loops and who comes to the front. The Modal fixture taps a button whose handler
 * calls do_modal(), and the tests go on while that handler is still waiting, so they act on two
 * loops at once. The Closing tests look at forms that refuse to close or that report a failure.
 */
#include "platform/api/windows.h"
#include "tests/support/probes.h"
#include "tests/support/toolkit_fixture.h"

namespace vestor {
namespace {

using test::Lines;

constexpr std::string_view skin = R"(
    form Main {
        point Size = 200, 200
        int StartPosition = 3
        control opener "Auto.Button" { point Size = 40, 40  string Action = "BUTTON_NO_MENU" }
    }
    form Dialog { point Size = 100, 100  int StartPosition = 5 })";

/// A main form whose button opens a dialog.
class Modal : public test::DeviceTest {
protected:
    Modal() {
        events.react = [this] {
            // Lives on the stack of the handler, so `dialog` is valid only until do_modal()
            // returns and is then set back to null.
            Form owned(&form, properties, u"Dialog");
            dialog = &owned;
            owned.do_modal();
            dialog = nullptr;
        };
        run(form);
        device.tap(opener);
        // Discards the click that opened the dialog, so that tests see only what comes later.
        events.take();
    }
    // Comes before the members are destroyed, which a handler still inside do_modal() refers to.
    ~Modal() override { device.terminate(); }

    // Declared before `form`, which is given its address; `opener` in turn needs the finished
    // form.
    test::ListenerProbe events;
    Form& form = open(skin, &events);
    const POINT opener = test::center_of(*form.find_control(u"opener"));
    Form* dialog = nullptr;
};

TEST_P(Modal, TheOwnerGetsNoInputUntilTheDialogCloses) {
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Form::current(), dialog);
    device.tap(opener);
    device.press(VK_RETURN);
    EXPECT_EQ(events.take(), Lines{});

    // The second call must change nothing: only the dialog closes, and the owner gets the next
    // key.
    dialog->close();
    dialog->close();
    device.settle();
    EXPECT_EQ(Form::current(), &form);
    device.press(VK_RETURN);
    EXPECT_EQ(events.take(), Lines{u"click opener"});
}

TEST_P(Modal, ClosingTheOwnerEndsBothLoops) {
    form.close();
    device.settle();
    EXPECT_FALSE(device.is_running());
    EXPECT_EQ(Form::current(), nullptr);
}

TEST_P(Modal, QuittingEndsBothLoops) {
    // One quit message has to end the inner loop and then the outer one as well.
    PostQuitMessage(0);
    device.settle();
    EXPECT_FALSE(device.is_running());
}

TEST_P(Modal, AnotherInstanceBringsTheDialogToTheFront) {
    // A form without an owner that takes the foreground, so that it can be seen whether the dialog
    // gets it back.
    const Form& stranger = make<Form>(nullptr, properties, u"Dialog");
    ASSERT_EQ(GetForegroundWindow(), stranger.get_window());
    // With 1 the message changes nothing. With 0, sent to the main form, it brings up the dialog
    // that is open over it.
    COPYDATASTRUCT data{.dwData = 1};
    SendMessageW(form.get_window(), WM_COPYDATA, 0, to_lparam(&data));
    EXPECT_EQ(GetForegroundWindow(), stranger.get_window());
    data.dwData = 0;
    SendMessageW(form.get_window(), WM_COPYDATA, 0, to_lparam(&data));
    EXPECT_EQ(GetForegroundWindow(), dialog->get_window());
}

INSTANTIATE_TEST_SUITE_P(On, Modal, test::all_devices(), test::device_name);

using Closing = test::SmartphoneTest;

TEST_F(Closing, AFormMayRefuse) {
    struct Stubborn : Form {
        using Form::Form;
        // std::exchange returns the old value, so the first request is refused and the second
        // granted.
        bool can_close() override { return std::exchange(asked, true); }
        bool asked = false;
    };
    load_skin(skin);
    Form& form = make<Stubborn>(nullptr, properties, u"Main");
    run(form);
    device.close_window();
    EXPECT_TRUE(device.is_running());
    device.close_window();
    EXPECT_FALSE(device.is_running());
    EXPECT_FALSE(IsWindowVisible(form.get_window()));
}

TEST_F(Closing, APictureThatFailsIsReportedOnceAndClosesTheModalForms) {
    struct Failing : Form {
        using Form::Form;
        // Reports a failure for a key that is let go, which lets the test choose the moment: after
        // the dialog has opened.
        bool on_key_up(Key /*key*/) override {
            on_picture_failed_to_load(Picture(u"\\none.skin", u"logo", false, 2));
            return true;
        }
    };
    test::ListenerProbe events;
    Form& form = open(skin, &events);
    // The temporary form lasts until do_modal() returns, as it lives to the end of the full
    // expression.
    events.react = [&] { Failing(&form, properties, u"Dialog").do_modal(); };
    run(form);
    device.press(VK_RETURN);
    device.press(VK_SPACE);
    EXPECT_EQ(device.message_box(), u"name=logo\nscale=2\nbase_path=\\none.skin");
    // Answers the message box. No second one may follow, and both forms end.
    device.press(VK_RETURN);
    EXPECT_FALSE(device.is_running());
}

}  // namespace
}  // namespace vestor
