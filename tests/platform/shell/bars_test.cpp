/*
 * Checks the shell's bars as a user and a program meet them: keys, taps and drags go in through a
 * test device, and the messages that reach the program's window come out. ProgramWindow collects
 * messages, and the tests draw them out by kind, so each expectation covers what has arrived since
 * that kind was last taken. Small helpers create a bar and set its buttons through toolbar
 * messages. The tests cover soft keys, Back, drop-down menus, toolbar images, the Done button and
 * the input panel.
 */
#include <gmock/gmock.h>

#include "platform/api/menu_bar.h"
#include "platform/api/menus.h"
#include "platform/api/shell.h"
#include "platform/kernel/kernel.h"
#include "tests/platform/shell/program_window.h"
#include "tests/support/shell_contents.h"
#include "tests/support/test_device.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr UINT toolbar_resource = 121;
constexpr UINT soft_key_resource = 1121;

// The call writes the new bar's handle into info, which is why the structure is not const.
HWND create_bar(const ProgramWindow& window, UINT resource) {
    SHMENUBARINFO info{.hwndParent = window.handle(), .nToolBarId = resource};
    EXPECT_TRUE(SHCreateMenuBar(info));
    return info.hwndMB;
}

void name_key(HWND bar, int command, const char16_t* text, BYTE state = TBSTATE_ENABLED) {
    // The mask limits the change to text and state; the button is found by its command, not by its
    // position.
    TBBUTTONINFO info{.dwMask = TBIF_TEXT | TBIF_STATE, .fsState = state, .pszText = text};
    SendMessageW(bar, TB_SETBUTTONINFO, command, to_lparam(&info));
}

void replace_buttons(HWND bar, std::vector<TBBUTTON> buttons) {
    // Deleting shifts the rest down, so index 0 is removed until the count reaches zero.
    while (SendMessageW(bar, TB_BUTTONCOUNT, 0, 0) > 0) {
        SendMessageW(bar, TB_DELETEBUTTON, 0, 0);
    }
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        SendMessageW(bar, TB_INSERTBUTTONW, index, to_lparam(&buttons[index]));
    }
}

TBBUTTON button(int command, const char16_t* text) {
    return {.idCommand = command, .fsState = TBSTATE_ENABLED, .iString = text};
}

TEST(SoftKeys, ActByKeyOrTapOncePerPressAndOnlyWhenEnabled) {
    TestDevice device;
    ProgramWindow window;
    const HWND bar = create_bar(window, IDR_SOFT_KEY_BAR);
    name_key(bar, IDM_LEFT_SOFT_KEY, u"&Panel");
    name_key(bar, IDM_RIGHT_SOFT_KEY, u"Menu");

    // The key goes down twice before it is released, as in a repeat, and must act once. With the
    // second key and the tap that makes left, right, left; the drag leaves the Menu button before
    // release and sends nothing.
    device.key_down(VK_TSOFT1);
    device.press(VK_TSOFT1);
    device.press(VK_TSOFT2);
    device.tap_soft_key(u"Panel");
    device.drag(center_of(shell_contents().buttons, u"Menu"), {10, 100});
    EXPECT_THAT(window.take(WM_COMMAND),
                ElementsAre(IDM_LEFT_SOFT_KEY, IDM_RIGHT_SOFT_KEY, IDM_LEFT_SOFT_KEY));
    EXPECT_THAT(window.take(WM_KEYDOWN), IsEmpty());

    // This state replaces the enabled one, so the key goes dead. Then the window is disabled,
    // which silences Menu although its button is still enabled.
    name_key(bar, IDM_LEFT_SOFT_KEY, u"Panel", TBSTATE_INDETERMINATE);
    device.press(VK_TSOFT1);
    EnableWindow(window.handle(), false);
    device.tap_soft_key(u"Menu");
    EXPECT_THAT(window.take(WM_COMMAND), IsEmpty());
}

TEST(Bars, FollowTheActiveWindow) {
    TestDevice device;
    ProgramWindow main;
    name_key(create_bar(main, IDR_SOFT_KEY_BAR), IDM_LEFT_SOFT_KEY, u"Panel");
    {
        ProgramWindow dialog(u"About");
        EXPECT_EQ(device.title(), u"About");
        EXPECT_THAT(device.soft_keys(), IsEmpty());

        name_key(create_bar(dialog, IDR_SOFT_KEY_BAR), IDM_LEFT_SOFT_KEY, u"OK");
        SetForegroundWindow(main.handle());
        device.tap_soft_key(u"Panel");
        EXPECT_THAT(main.take(WM_COMMAND), ElementsAre(IDM_LEFT_SOFT_KEY));
        EXPECT_THAT(dialog.take(WM_COMMAND), IsEmpty());
        // The dialog has to be in front when the block destroys it, so that the title and soft
        // keys below show the return to the main window.
        SetForegroundWindow(dialog.handle());
    }
    SetWindowTextW(main.handle(), u"Renamed");
    EXPECT_EQ(device.title(), u"Renamed");
    // The right key was never named, so it appears as an empty text.
    EXPECT_THAT(device.soft_keys(), ElementsAre(u"Panel", u""));
    EXPECT_NE(FindWindowW(u"tray", u"tray"), HWND{});
}

TEST(Back, BecomesAHotkeyOnceTheBarHasAskedForIt) {
    TestDevice device;
    ProgramWindow window;
    const HWND bar = create_bar(window, IDR_SOFT_KEY_BAR);
    device.press(VK_ESCAPE);
    EXPECT_THAT(window.take(WM_KEYDOWN), ElementsAre(VK_ESCAPE));

    constexpr WORD bits = SHMBOF_NODEFAULT | SHMBOF_NOTIFY;
    // One half of the parameter says which bits to change and the other gives their values, so
    // both bits are switched on.
    SendMessageW(bar, SHCMBM_OVERRIDEKEY, VK_TBACK, MAKELPARAM(bits, bits));
    for (const WPARAM key : {VK_ESCAPE, VK_BACK}) {
        device.press(key);
        // Escape and Backspace both arrive as VK_TBACK, once for the press and once for the
        // release.
        EXPECT_THAT(window.take_lparams(WM_HOTKEY),
                    ElementsAre(MAKELPARAM(0, VK_TBACK), MAKELPARAM(MOD_KEYUP, VK_TBACK)));
        SHNavigateBack();
    }
    device.press('A');
    // WM_KEYDOWN was not taken during the loop, so this also shows that neither Back key came
    // through as an ordinary key.
    EXPECT_THAT(window.take(WM_KEYDOWN), ElementsAre('A'));
}

TEST(DropDown, IsFilledJustBeforeItOpensAndSendsTheChoice) {
    for (const auto& [profile, resource] : {std::pair{pocket_pc, toolbar_resource},
                                            std::pair{pocket_pc_soft_keys, soft_key_resource}}) {
        TestDevice device(profile);
        ProgramWindow window;
        const UniqueMenu popup(CreatePopupMenu());
        TBBUTTON menu = button(101, u"Menu");
        menu.fsStyle = BTNS_DROPDOWN;
        menu.dwData = popup.get();
        const HWND bar = create_bar(window, resource);
        // The separator takes up no soft key, so the second key reaches the menu although it is
        // the third button.
        replace_buttons(bar, {button(100, u"Panel"), {.fsStyle = TBSTYLE_SEP}, menu});
        window.observer = [](const MSG& message) {
            if (message.message == WM_INITMENUPOPUP) {
                // The menu starts empty and gets its item only now. The low word holds the
                // button's command, 101, so the item gets 102, the value expected below.
                AppendMenuW(HMENU{message.wParam}, 0, LOWORD(message.lParam) + 1, u"Exit");
            }
        };

        device.press(VK_TSOFT1);
        device.press(VK_TSOFT2);
        device.choose({u"Exit"});
        EXPECT_THAT(window.take(WM_COMMAND), ElementsAre(100, 102));

        device.tap_soft_key(u"Menu");
        // The menu is still open when its bar goes, and a choice made afterwards must not reach
        // the window.
        DestroyWindow(bar);
        device.choose({u"Exit"});
        EXPECT_THAT(window.take(WM_COMMAND), IsEmpty());
    }
}

TEST(Toolbar, HasImagesForBothResolutions) {
    TestDevice device(pocket_pc);
    ProgramWindow window;
    const HWND bar = create_bar(window, toolbar_resource);
    int next_image = 0;
    for (const auto& [resource, side] : {std::pair{115, 16}, std::pair{125, 32}}) {
        const UniqueBitmap strip(LoadBitmapW(platform::program_instance, resource));
        BITMAP facts;
        ASSERT_TRUE(GetObjectW(strip.get(), facts));
        EXPECT_EQ(facts.bmWidth, 3 * side);
        // The result is the index of the first image added: 0 for the first strip and, after its
        // three images, 3 for the second.
        EXPECT_EQ(CommandBar_AddBitmap(bar, {}, resource, 3, side, side), next_image);
        next_image += 3;
    }
    // A resource that cannot be loaded gives -1 and no index.
    EXPECT_EQ(CommandBar_AddBitmap(bar, {}, 1, 3, 16, 16), -1);

    TBBUTTON person = button(100, nullptr);
    person.iBitmap = 0;
    replace_buttons(bar, {person});
    // The button has no text, so it is looked up by an empty name; the point lies at its middle,
    // 16 pixels above the bottom of the screen.
    const POINT head{center_of(shell_contents().buttons, u"").x, device.profile().height - 16};
    EXPECT_GT(GetRValue(device.pixel(head)), 200);
}

TEST(DoneButton, IsReachedByTapAndByKeyboardWhileItShows) {
    TestDevice device(pocket_pc);
    ProgramWindow window;
    const HWND bar = create_bar(window, toolbar_resource);
    replace_buttons(bar, {});
    SHDoneButton(window.handle(), SHDB_SHOW);

    device.tap_done();
    // On an empty bar the first soft key stands for Done; once the bar has buttons, the same key
    // presses the first of them. Together with the tap and Ctrl+Enter that gives IDOK, IDOK, 100,
    // IDOK.
    device.press(VK_TSOFT1);
    replace_buttons(bar, {button(100, u"One"), button(101, u"Two")});
    device.press(VK_TSOFT1);
    device.press(VK_CONTROL, VK_RETURN);
    EXPECT_THAT(window.take(WM_COMMAND), ElementsAre(IDOK, IDOK, 100, IDOK));

    SHDoneButton(window.handle(), SHDB_HIDE);
    device.press(VK_CONTROL, VK_RETURN);
    EXPECT_FALSE(shell_contents().done_button);
    EXPECT_THAT(window.take(WM_COMMAND), IsEmpty());
    // With Done hidden, Ctrl+Enter sends no command, and Enter does not reach the window as a key
    // or character either.
    EXPECT_THAT(window.take(WM_KEYDOWN), Not(Contains(VK_RETURN)));
    EXPECT_THAT(window.take(WM_CHAR), IsEmpty());
}

TEST(DoneButton, TakesTheReleaseOfCtrlEnterAlongWhicheverKeyIsLetGoFirst) {
    TestDevice device(pocket_pc);
    ProgramWindow window;
    replace_buttons(create_bar(window, toolbar_resource), {});
    SHDoneButton(window.handle(), SHDB_SHOW);

    device.key_down(VK_CONTROL);
    device.key_down(VK_RETURN);
    // Ctrl is up before Enter is, so the release of Enter cannot be judged by Ctrl's state at that
    // moment; the press has to be remembered.
    device.key_up(VK_CONTROL);
    device.key_up(VK_RETURN);
    EXPECT_THAT(window.take(WM_COMMAND), ElementsAre(IDOK));
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP, WM_CHAR}) {
        EXPECT_THAT(window.take(message), Not(Contains(VK_RETURN))) << message;
    }

    // Ctrl that comes while Enter is down makes no Done of it.
    device.key_down(VK_RETURN);
    device.press(VK_CONTROL);
    device.key_up(VK_RETURN);
    EXPECT_THAT(window.take(WM_COMMAND), IsEmpty());
    EXPECT_THAT(window.take(WM_KEYUP), ElementsAre(VK_CONTROL, VK_RETURN));
}

TEST(InputPanel, TakesTheBottomOfTheWorkAreaAndAnnouncesChanges) {
    TestDevice device(pocket_pc);
    ProgramWindow window;
    for (const SIPSTATE state : {SIP_UP, SIP_DOWN}) {
        SHSipPreference(window.handle(), state);
        // Asking again for the present state must not announce a change, so one message is
        // expected for both calls.
        SHSipPreference(window.handle(), state);
        device.settle();
        EXPECT_THAT(window.take(WM_WININICHANGE), ElementsAre(SPI_SETSIPINFO));

        const bool up = state == SIP_UP;
        SIPINFO info;
        ASSERT_TRUE(SHSipInfo(SPI_GETSIPINFO, info));
        EXPECT_EQ(info.fdwFlags == SIPF_ON, up);
        // The panel takes 294 - 214 = 80 rows. Row 214 is therefore the first one it covers, and
        // the pixel there is white only while the panel is down.
        EXPECT_EQ(info.rcVisibleDesktop.bottom, up ? 214 : 294);
        EXPECT_EQ(device.pixel({1, 214}) != RGB(255, 255, 255), up);
    }
}

}  // namespace
}  // namespace test
