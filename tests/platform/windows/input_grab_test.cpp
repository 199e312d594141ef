#include "platform/windows/input_grab.h"
#include "tests/platform/windows/probe.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using platform::InputGrab;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Grab : public WindowTest {
protected:
    /// Lets `window` have the input until it gets `closer`.
    static void show_modally(ShellProbe& window, UINT closer) {
        InputGrab grab(window.handle());
        window.on[closer] = [&] { grab.end(); };
        grab.run();
    }

    ShellProbe screen;
};

TEST_F(Grab, KeyComesUpWhereItWentDown) {
    main.on[WM_KEYDOWN] = [&] { show_modally(screen, WM_KEYDOWN); };
    device.key_down(VK_RIGHT);
    device.press(VK_RIGHT);
    EXPECT_THAT(main.heard(), ElementsAre("down 39"));
    EXPECT_THAT(screen.heard(), IsEmpty());

    device.key_down(VK_LEFT);
    device.press(VK_LEFT);
    EXPECT_THAT(main.heard(), ElementsAre("up 39"));
    EXPECT_THAT(screen.heard(), ElementsAre("down 37"));
}

TEST_F(Grab, TakesThePointerEverywhereWhileTheProgramsOwnWorkGoesOn) {
    SetCapture(main);
    device.run([&] { show_modally(screen, WM_LBUTTONDOWN); });
    SetTimer(main, 1, 10);
    PostMessageW(main, WM_USER, 0, 0);
    InvalidateRect(main, nullptr, false);
    device.wait(10ms);
    device.tap({10, 50});

    EXPECT_FALSE(device.is_running());
    EXPECT_THAT(screen.heard(), ElementsAre("press -10,-10"));
    EXPECT_THAT(main.heard(), ElementsAre("capture lost", "user 0", "paint", "timer 1"));
}

TEST_F(Grab, HasAFocusOfItsOwnWhoseKeysSpellOutComposedText) {
    ShellProbe field({.style = WS_CHILD | WS_VISIBLE, .parent = screen.handle()});
    device.run([&] { show_modally(screen, WM_CLOSE); });
    SetFocus(field.handle());
    device.display().send(platform::TextEvent{u"ab"});
    device.settle();
    EXPECT_THAT(field.heard(), ElementsAre("focus", "down 231", "char 97", "up 231", "down 231",
                                           "char 98", "up 231"));

    DestroyWindow(screen.handle());
    device.settle();
    EXPECT_FALSE(device.is_running());
    EXPECT_EQ(GetFocus(), main);
    EXPECT_THAT(main.heard(), IsEmpty());
}

TEST_F(Grab, CloseButtonGoesOutwardsToTheUnownedWindowEvenIfItIsDisabled) {
    Probe form(WS_POPUP | WS_VISIBLE, main);
    EnableWindow(main, false);
    ShellProbe inner;
    screen.on[WM_KEYDOWN] = [&] { show_modally(inner, WM_CLOSE); };
    device.run([&] { show_modally(screen, WM_CLOSE); });
    device.press(VK_LEFT);

    device.close_window();
    EXPECT_FALSE(device.is_running());
    EXPECT_THAT(inner.heard(), ElementsAre("close"));
    EXPECT_THAT(main.heard(), Contains("close"));
    EXPECT_THAT(form.heard(), Not(Contains("close")));
}

TEST_F(Grab, ScreenMayAskAndRefuseToCloseButNotASignal) {
    ShellProbe question;
    screen.on[WM_CLOSE] = [&] { show_modally(question, WM_KEYDOWN); };
    device.run([&] { InputGrab(screen.handle()).run(); });

    device.close_window();
    device.press(VK_LEFT);
    EXPECT_THAT(question.heard(), ElementsAre("down 37"));
    EXPECT_TRUE(device.is_running());
    EXPECT_THAT(main.heard(), IsEmpty());

    device.close_window();
    device.terminate();
    EXPECT_THAT(question.heard(), IsEmpty());
    EXPECT_FALSE(device.is_running());
    EXPECT_THAT(main.heard(), Contains("close"));
}

TEST_F(Grab, QuitEndsItAndStaysPending) {
    device.run([&] {
        InputGrab(screen.handle()).run();
        MSG message;
        EXPECT_FALSE(GetMessageW(message, {}, 0, 0));
        EXPECT_EQ(message.wParam, 4U);
    });
    PostQuitMessage(4);
    device.settle();
    EXPECT_FALSE(device.is_running());
}

}  // namespace
}  // namespace test
