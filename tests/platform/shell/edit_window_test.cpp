#include <gmock/gmock.h>

#include "platform/api/edit.h"
#include "platform/api/shell.h"
#include "platform/shell/edit/edit_text.h"
#include "platform/shell/widgets/shell_window.h"
#include "tests/platform/shell/program_window.h"
#include "tests/support/test_device.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EditWindowTest : public testing::Test {
protected:
    EditWindowTest() { SetFocus(edit); }

    std::u16string text() const { return platform::window_text(edit); }

    void press_back() {
        SHSendBackToFocusWindow(WM_HOTKEY, 0, MAKELPARAM(0, VK_TBACK));
        SHSendBackToFocusWindow(WM_HOTKEY, 0, MAKELPARAM(MOD_KEYUP, VK_TBACK));
    }

    static constexpr POINT left_end{3, 42};
    static constexpr POINT right_end{97, 42};

    TestDevice device;
    ProgramWindow window;
    HWND edit = CreateWindowExW(0, u"EDIT", {}, WS_CHILD | WS_BORDER | WS_VISIBLE, 0, 0, 100, 30,
                                window.handle(), {});
};

TEST_F(EditWindowTest, KeysMoveAndEraseWholeCharacters) {
    const struct {
        std::u16string_view before;
        std::vector<WPARAM> keys;
        std::u16string_view after;
    } cases[] = {
        {u"abc", {VK_LEFT, VK_BACK, 'X'}, u"axc"},
        {u"abc", {VK_HOME, VK_BACK, VK_DELETE, VK_END, VK_DELETE, VK_RIGHT, 'X'}, u"bcx"},
        {u"a\U0001F600", {VK_BACK}, u"a"},
        {u"\U0001F600a", {VK_HOME, VK_RIGHT, 'X'}, u"\U0001F600xa"},
        {u"ae\u0301", {VK_LEFT, 'X', VK_DELETE}, u"ax"},
        {u"a\xD800", {VK_LEFT, 'X'}, u"ax\xD800"},
        {u"", {VK_BACK, VK_LEFT, VK_TAB, VK_RETURN, VK_ESCAPE}, u""},
    };
    for (const auto& [before, keys, after] : cases) {
        SetWindowTextW(edit, before);
        for (const WPARAM key : keys) {
            device.press(key);
        }
        EXPECT_EQ(text(), after);
    }
}

TEST_F(EditWindowTest, ReportsEachChangeOnce) {
    SetWindowTextW(edit, u"a");
    device.type(u"\U0001F600é");
    press_back();
    device.press(VK_LEFT);
    EXPECT_EQ(text(), u"a\U0001F600");
    EXPECT_EQ(window.take(WM_COMMAND), std::vector(4, MAKEWPARAM(0, EN_CHANGE)));
}

TEST_F(EditWindowTest, SharesTheSelectionWithTheDesktop) {
    SetWindowTextW(edit, u"Ada Byron");
    SendMessageW(edit, EM_SETSEL, 3, 1000);
    device.press(VK_CONTROL, 'X');
    EXPECT_EQ(device.clipboard(), u" Byron");

    device.press(VK_SHIFT, VK_LEFT);
    device.set_clipboard(u"\tele\r\nTEL:1");
    device.press(VK_CONTROL, 'V');
    EXPECT_EQ(text(), u"Adele");

    device.set_clipboard(std::u16string(platform::EditText::max_length - 1, u'a') + u"\U0001F600");
    device.press(VK_CONTROL, 'A');
    device.press(VK_CONTROL, 'V');
    EXPECT_EQ(text().size(), platform::EditText::max_length - 1);
}

TEST_F(EditWindowTest, KeepsToItsInputModeAndToReadOnly) {
    SendMessageW(edit, EM_SETINPUTMODE, 0, EIM_NUMBERS);
    device.type(u"+1a#");
    SendMessageW(edit, EM_SETINPUTMODE, 0, EIM_TEXT);
    device.type(u"b");
    window.take(WM_COMMAND);

    SendMessageW(edit, EM_SETREADONLY, 1, 0);
    device.type(u"c");
    press_back();
    device.press(VK_CONTROL, 'A');
    device.press(VK_CONTROL, 'X');
    EXPECT_EQ(text(), u"+1#b");
    EXPECT_EQ(device.clipboard(), u"+1#b");
    EXPECT_THAT(window.take(WM_COMMAND), IsEmpty());
}

TEST_F(EditWindowTest, WorksByMouseAlone) {
    SetWindowTextW(edit, u"da");
    device.tap(left_end);
    device.type(u"A");
    device.drag(right_end, left_end);
    device.tap_and_hold(left_end);
    device.choose({u"Copy"});
    device.tap(right_end);
    device.tap_and_hold(right_end);
    EXPECT_THAT(device.menu(), ElementsAre(u"[Cut]", u"[Copy]", u"Paste", u"Select all"));
    device.choose({u"Paste"});
    EXPECT_EQ(text(), u"AdaAda");

    device.double_tap(left_end);
    device.type(u"B");
    EXPECT_EQ(text(), u"B");
}

TEST_F(EditWindowTest, ScrollsToKeepTheCaretInSight) {
    const std::u16string start(40, u'a');
    device.type(start + u"b");
    device.tap(right_end);
    device.type(u"c");
    EXPECT_EQ(text(), start + u"bc");
}

}  // namespace
}  // namespace test
