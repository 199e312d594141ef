/*
 * Feeds keys, text and pointer events to a simulated device and compares the messages that reach a
 * window with an expected list. `main.heard()` empties the notes as it returns them, so each
 * expectation covers only what came since the one before. Pointer events are given in screen
 * coordinates but noted in the window's own: `main` starts at y = 40, so a press at {10, 50} is
 * heard as 10,10.
 */
#include "platform/api/shell.h"
#include "tests/platform/windows/probe.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using platform::PointerEvent;
using testing::ElementsAre;

using Input = WindowTest;

TEST_F(Input, EveryCharacterComesBetweenAKeyDownAndAKeyUp) {
    device.type(u"aé");
    // The letter a comes from its own key, 'A' (65). The é (233) comes under 231, which is
    // VK_PACKET, the key code that stands for text rather than for a real key.
    EXPECT_THAT(main.heard(),
                ElementsAre("down 65", "char 97", "up 65", "down 231", "char 233", "up 231"));
}

TEST_F(Input, OnlyTranslatingAKeyPostsItsCharacter) {
    MSG key;
    MSG character;
    // The event goes to the display and nothing settles the device, so the message waits in the
    // queue for the test's own loop. The filtered peek must find no WM_CHAR until TranslateMessage
    // has run.
    device.display().send(platform::KeyEvent{'A', true, u'a'});
    ASSERT_TRUE(GetMessageW(key, {}, 0, 0));
    EXPECT_FALSE(PeekMessageW(character, {}, WM_CHAR, WM_CHAR, PM_REMOVE));
    TranslateMessage(key);
    ASSERT_TRUE(PeekMessageW(character, {}, WM_CHAR, WM_CHAR, PM_REMOVE));
    EXPECT_EQ(character.wParam, u'a');
}

TEST_F(Input, AnInputMethodsTextArrivesWhole) {
    std::u16string composed;
    main.on[WM_IME_COMPOSITION] = [&] {
        const HIMC context = ImmGetContext(main);
        // With no buffer the call only gives the length, and in bytes: the two characters here
        // make 4, so the string is resized to 2.
        const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
        composed.resize(bytes / 2);
        ImmGetCompositionStringW(context, GCS_RESULTSTR, composed.data(), bytes);
    };
    device.display().send(platform::TextEvent{u"山田"});
    device.settle();
    EXPECT_THAT(main.heard(), ElementsAre("down 231", "composed", "up 231"));
    EXPECT_EQ(composed, u"山田");
}

TEST_F(Input, ArrowsRepeatButEnterAndBackDoNot) {
    const struct {
        WPARAM key;
        int downs;
    } cases[] = {{VK_DOWN, 2}, {VK_BACK, 2}, {VK_RETURN, 1}, {VK_TBACK, 1}};
    for (const auto& [key, downs] : cases) {
        // `press` follows with the key still held, so a key that repeats is heard going down twice
        // and the others once. `heard()` clears the notes between cases.
        device.key_down(key);
        device.press(key);
        EXPECT_THAT(main.heard(), testing::Contains("down " + std::to_string(key)).Times(downs));
    }
}

TEST(SmartphoneInput, BackspaceIsBackAndDoesNotRepeat) {
    // This test makes its own device because the fixture's profile is another one, on which
    // VK_BACK does repeat. Nothing clears the notes after the window is made, so the check counts
    // one word instead of matching the whole list.
    TestDevice device(smartphone);
    Probe main;
    device.key_down(VK_BACK);
    device.press(VK_BACK);
    EXPECT_THAT(main.heard(), testing::Contains("down 8").Times(1));
}

TEST_F(Input, LosingTheDesktopsFocusReleasesTheKeysOnce) {
    device.key_down(VK_SHIFT);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    device.display().send(platform::FocusLostEvent{});
    device.settle();
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    // Losing the focus has already released the key, so this late release must not add a second
    // "up 16".
    device.key_up(VK_SHIFT);
    EXPECT_THAT(main.heard(), ElementsAre("down 16", "up 16"));
}

TEST_F(Input, CaptureFollowsThePointerOutsideUntilTheWindowIsDisabled) {
    main.on[WM_LBUTTONDOWN] = [&] { SetCapture(main); };
    device.pointer_down({10, 50});
    // The point is right of the window's edge at 200 and above its top at 40, so it is heard as
    // 220,-10, and only because of the capture.
    device.pointer_move({220, 30});
    // Disabling the window ends the capture. The release, the tap and the key that follow must
    // leave no note at all.
    EnableWindow(main, false);
    device.pointer_up({10, 50});
    device.tap({10, 50});
    device.press(VK_LEFT);
    EXPECT_THAT(main.heard(), ElementsAre("press 10,10", "move 220,-10", "capture lost"));
}

TEST_F(Input, SecondTapIsADoubleOneOnlyOnTheSameWindow) {
    device.double_tap({10, 50});
    EXPECT_THAT(main.heard(),
                ElementsAre("press 10,10", "release 10,10", "double 10,10", "release 10,10"));

    // The cover lies over the tapped point and takes the first tap. Once it is gone, the second
    // press falls on `main`, which had no first one, and so must be heard as a plain press.
    const Probe cover(WS_CHILD | WS_VISIBLE, main, {0, 0, 50, 50});
    device.tap({10, 50});
    DestroyWindow(cover);
    device.display().send(PointerEvent{PointerEvent::Action::SecondPress, {10, 50}});
    device.settle();
    EXPECT_THAT(main.heard(), ElementsAre("press 10,10"));
}

TEST_F(Input, TapAndHoldIsAStillLongPressOrTheRightButton) {
    std::vector<DWORD> gestures;
    // The gesture is asked for inside the press, so the list gets one entry for each of the four
    // presses below.
    main.on[WM_LBUTTONDOWN] = [&] { gestures.push_back(SHRecognizeGesture({.hwndClient = main})); };

    device.tap({10, 50});
    EXPECT_THAT(main.heard(), ElementsAre("press 10,10", "release 10,10"));

    device.pointer_down({10, 50});
    // A move of 20 pixels makes this a drag, so the long wait gives no context menu and the
    // release is still heard.
    device.pointer_move({10, 70});
    device.wait(1s);
    device.pointer_up({10, 70});
    EXPECT_THAT(main.heard(), ElementsAre("press 10,10", "move 10,30", "release 10,30"));

    device.pointer_down({10, 50});
    // One pixel each way still counts as holding still. The press becomes a context menu gesture,
    // and its release is not heard.
    device.pointer_move({11, 51});
    device.wait(1s);
    device.pointer_up({11, 51});
    EXPECT_THAT(main.heard(), ElementsAre("press 10,10", "move 11,11"));

    device.display().send(PointerEvent{PointerEvent::Action::HoldPress, {10, 50}});
    device.settle();
    EXPECT_THAT(gestures, ElementsAre(0, 0, GN_CONTEXTMENU, GN_CONTEXTMENU));
}

}  // namespace
}  // namespace test
