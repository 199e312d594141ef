/*
 * Tests the text edit in its two forms: drawn by the toolkit on a Pocket PC, and backed by the
 * device's own edit window on a smartphone. The profile given to the fixture chooses between them.
 * The fixture listens for text changes and stores the text after each one, so a test can compare
 * the whole history of edits. The own-drawn tests also find the caret, selection and letters by
 * their colours, whereas the native ones look at keys, focus and the log.
 */
#include "tests/support/log_capture.h"
#include "tests/toolkit/controls/painted_area.h"
#include "toolkit/controls/control_button.h"
#include "toolkit/controls/control_edit.h"
#include "toolkit/menus/control_menu_main.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A focused edit whose text spans 5 to 105, with a blue caret and selection and red selected text.
class EditTest : public testing::Test, public ToolkitFixture, public vestor::Listener {
protected:
    explicit EditTest(const platform::DeviceProfile& profile) : ToolkitFixture(profile) {
        run(form);
    }

    // Extra properties go in at the end of the edit's block, just before its closing brace.
    static std::string skin(const std::string& edit_properties = {}) {
        return skin_with(R"(
            control next { point Position = 0, 50 string Action = "BUTTON_NO_MENU" }
            control edit {
                point Size = 110, 30
                point BorderMin = 5, 2
                font Normal = "12 1 0 0 Roboto"
                picture Normal = solid #FFFFFF
                picture Selection = solid #0000FF
                color Selection = #FF0000 )" +
                         edit_properties + "}");
    }

    /// What the log gets while "open" is typed, and then "secret" as a password.
    std::string log_of_typing() {
        // The plain word shows that typing is logged at all; without it, a missing password would
        // prove nothing. The text is cleared in between so that the edit holds "secret" alone.
        return log_of([this] {
            device.type(u"open");
            load_skin(skin(R"(string PasswordChar = "*")"));
            edit.set_text({});
            device.type(u"secret");
            EXPECT_EQ(edit.get_text(), u"secret");
        });
    }

    void on_text_changed(vestor::Control& /*sender*/) override { texts.push_back(edit.get_text()); }

    std::vector<std::u16string> texts;
    vestor::Form& form = open(skin(), this);
    vestor::ControlEdit& edit = add<vestor::ControlEdit>(form, u"edit");
};

class OwnDrawnEdit : public EditTest {
protected:
    OwnDrawnEdit() : EditTest(pocket_pc) {}

    int x_after(std::u16string_view text) const {
        // The 5 is the left border from the skin. The result holds only while the text is not
        // scrolled.
        return 5 + edit.get_font(u"Normal").get_text_size(text).x;
    }
    POINT after(std::u16string_view text) const { return on_screen(form, {x_after(text), 15}); }

    std::u16string copied() {
        device.press(VK_CONTROL, 'C');
        return device.clipboard();
    }
};

TEST_F(OwnDrawnEdit, KeysEditAtTheCaretAndReportEachChange) {
    device.type(u"ab");
    // Starting from "ab", Delete at the end does nothing, C typed after Left gives "acb", Delete
    // gives "ac", Backspace at the start does nothing, and the last one gives "a". Keys that
    // change nothing are not reported.
    for (const WPARAM key :
         {VK_DELETE, VK_LEFT, WPARAM{'C'}, VK_DELETE, VK_HOME, VK_BACK, VK_END, VK_BACK}) {
        device.press(key);
    }
    // This character takes two UTF-16 units, and one Backspace must remove both.
    device.type(u"\U0001F600");
    device.press(VK_BACK);
    EXPECT_THAT(std::vector(texts.begin(), texts.begin() + 5),
                ElementsAre(u"a", u"ab", u"acb", u"ac", u"a"));
    EXPECT_THAT(texts, testing::Contains(u"a\U0001F600"));
    EXPECT_EQ(edit.get_text(), u"a");
}

TEST_F(OwnDrawnEdit, CutsCopiesAndPastesThroughTheDesktopsClipboard) {
    edit.set_text(u"one two");
    device.press(VK_CONTROL, VK_LEFT);
    device.press(VK_SHIFT, VK_END);
    device.press(VK_CONTROL, 'X');
    EXPECT_EQ(device.clipboard(), u"two");

    device.set_clipboard(u"line\r\nmore");
    device.press(VK_SHIFT, VK_HOME);
    device.press(VK_SHIFT, VK_INSERT);
    // Only the first line is pasted, and replacing the selected "one " with it counts as a single
    // change.
    EXPECT_THAT(texts, ElementsAre(u"one two", u"one ", u"line"));
    // Nothing is selected after a paste, and copying then leaves the clipboard empty.
    EXPECT_EQ(copied(), u"");
}

TEST_F(OwnDrawnEdit, PastedTextEndsAtItsFirstZero) {
    // The length is given because a view made from the bare literal would end at the zero.
    device.set_clipboard(std::u16string_view(u"ab\0cd", 5));
    device.press(VK_CONTROL, 'V');
    EXPECT_EQ(edit.get_text(), u"ab");
}

TEST_F(OwnDrawnEdit, ThePointerPlacesTheCaretAndSelects) {
    edit.set_text(u"one two six");
    // The drag runs backwards, from after "one tw" to after "o", and selects the "ne tw" between
    // them.
    device.drag(after(u"one tw"), after(u"o"));
    EXPECT_EQ(copied(), u"ne tw");
    // The pause separates the drag from the double tap, so that their presses are not counted
    // together.
    device.wait(1s);
    device.double_tap(after(u"one t"));
    EXPECT_EQ(copied(), u"two ");

    const Area band = painted(device, edit, blue);
    const Area letters = painted(device, edit, red);
    // The selected word includes the space after it. The extra pixel of width is the caret, which
    // is blue as well, and the height is 30 less a border of 2 above and below.
    EXPECT_EQ(band, (Area{x_after(u"one "), 2, x_after(u"one two ") + 1 - x_after(u"one "), 26}));
    EXPECT_TRUE(letters.x >= band.x && letters.right() <= band.right()) << letters;

    device.wait(1s);
    device.tap(after(u"one"));
    device.type(u"s");
    EXPECT_EQ(edit.get_text(), u"ones two six");
}

TEST_F(OwnDrawnEdit, TheCaretBlinksAndStaysInView) {
    edit.set_text(std::u16string(40, u'H'));
    // The text is far wider than the 100 pixels it has, so it scrolls until the caret stands in
    // the last column, 104.
    EXPECT_EQ(painted(device, edit, blue), (Area{104, 2, 1, 26}));
    device.wait(0.3s);
    EXPECT_EQ(painted(device, edit, blue), Area{});
    device.press(VK_HOME);
    EXPECT_EQ(painted(device, edit, blue), (Area{5, 2, 1, 26}));
    EXPECT_LE(painted(device, edit, black).right(), 105);
}

TEST_F(OwnDrawnEdit, LosingTheFocusDropsTheSelection) {
    add<vestor::ControlButton>(form, u"next");
    edit.set_text(u"one");
    device.press(VK_SHIFT, VK_LEFT);
    device.press(VK_TAB);
    EXPECT_EQ(painted(device, edit, blue), Area{});
    device.press(VK_TAB);
    // "done" shows that the caret is back at the start and that nothing is selected. A selection
    // kept from before would have lost its "e".
    device.type(u"d");
    EXPECT_EQ(edit.get_text(), u"done");
}

TEST_F(OwnDrawnEdit, TheContextMenuOffersWhatCanBeDone) {
    edit.set_text(u"one");
    // Holding only places the caret, so the entries that need a selection are disabled, which the
    // brackets show.
    device.tap_and_hold(after(u"o"));
    EXPECT_THAT(device.menu(),
                ElementsAre(u"[Cut]", u"[Copy]", u"Paste", u"[Delete]", u"-", u"Select All"));
    device.choose({u"Select All"});

    device.press(VK_APPS);
    EXPECT_THAT(device.menu(),
                ElementsAre(u"Cut", u"Copy", u"Paste", u"Delete", u"-", u"[Select All]"));
    device.choose({u"Cut"});
    device.press(VK_APPS);
    device.choose({u"Paste"});
    EXPECT_THAT(texts, ElementsAre(u"one", u"", u"one"));
}

TEST_F(OwnDrawnEdit, AReadOnlyTextCanOnlyBeCopied) {
    load_skin(skin("int Readonly = 1"));
    // The program may still change the text, and this is the one change reported.
    edit.set_text(u"one");
    device.set_clipboard(u"two");
    device.press(VK_SHIFT, VK_HOME);
    device.press(VK_CONTROL, 'V');
    device.press(VK_CONTROL, 'X');
    device.press(VK_BACK);
    device.type(u"x");
    EXPECT_THAT(texts, ElementsAre(u"one"));
    EXPECT_EQ(copied(), u"one");
}

TEST_F(OwnDrawnEdit, APasswordIsNeitherShownNorCopiedNorLogged) {
    const std::string log = log_of_typing();
    // The log gets a line for each typed character. The p comes from "open", while an s could only
    // come from "secret".
    EXPECT_THAT(log, HasSubstr("on_textp\n"));
    EXPECT_THAT(log, Not(HasSubstr("on_texts")));
    EXPECT_EQ(painted(device, edit, blue).x, x_after(u"******"));

    device.set_clipboard(u"kept");
    device.press(VK_SHIFT, VK_HOME);
    device.press(VK_CONTROL, 'X');
    // Neither cutting nor copying touches the clipboard, which keeps what was put there before.
    EXPECT_EQ(copied(), u"kept");
    EXPECT_EQ(edit.get_text(), u"secret");
}

class NativeEdit : public EditTest {
protected:
    NativeEdit() : EditTest(smartphone) {}
};

TEST_F(NativeEdit, TheDevicesWindowEditsAndEachChangeIsReportedOnce) {
    edit.set_text(u"one");
    // Setting the text it already has is no change and adds nothing to the history.
    edit.set_text(u"one");
    device.press(VK_END);
    device.type(u"s");
    device.press(VK_BACK);
    EXPECT_THAT(texts, ElementsAre(u"one", u"ones", u"one"));
    EXPECT_FALSE(edit.hit_test({50, 15}));
}

TEST_F(NativeEdit, BackErasesACharacterAndNeverLeavesTheProgram) {
    make<vestor::ControlMenuMain>(form, u"MenuMain", vestor::CreationMode::NoSkin);
    device.type(u"ab");
    const std::string log = log_of([this] {
        // The third press finds the text empty. It must neither report a change nor pass as a wish
        // to go back.
        for (int presses = 0; presses < 3; ++presses) {
            device.press(VK_TBACK);
        }
    });
    EXPECT_THAT(texts, ElementsAre(u"a", u"ab", u"a", u""));
    EXPECT_THAT(log, Not(HasSubstr("want_to_go_back")));
}

TEST_F(NativeEdit, ItsKeysMoveTheFocusAndComingBackSelectsAll) {
    const auto& next = add<vestor::ControlButton>(form, u"next");
    device.type(u"old");
    device.press(VK_DOWN);
    EXPECT_TRUE(next.has_focus());
    device.press(VK_UP);
    // The new word replaces the old one, which happens only if returning to the edit selected it
    // all.
    device.type(u"new");
    EXPECT_EQ(edit.get_text(), u"new");
}

TEST_F(NativeEdit, KeepsItsTextAndTheKeysThroughAChangeOfSkin) {
    device.type(u"a");
    load_skin(skin(R"(string InputMode = "Numbers")"));
    device.press(VK_END);
    // With numbers only, the b is refused and the 1 is taken. Read-only then refuses the 2, and
    // neither change of skin reports a text change.
    device.type(u"b1");
    load_skin(skin("int Readonly = 1"));
    device.type(u"2");
    EXPECT_THAT(texts, ElementsAre(u"a", u"a1"));
}

TEST_F(NativeEdit, APasswordIsNotLogged) {
    const std::string log = log_of_typing();
    // The native edit logs its whole text on each change, so a leaked password would appear in
    // full.
    EXPECT_THAT(log, HasSubstr("ControlEditNativeImpl::on_en_change text=open\n"));
    EXPECT_THAT(log, Not(HasSubstr("secret")));
}

}  // namespace
}  // namespace test
