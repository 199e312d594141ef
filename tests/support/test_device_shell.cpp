/*
 * Reads titles, buttons, menus and messages from the shell's contents, and turns captions into
 * taps and key presses. The contents are fetched anew for each question, since an action in
 * between may have changed them.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/api/menus.h"
#include "platform/kernel/utf.h"
#include "tests/support/shell_contents.h"
#include "tests/support/test_device.h"

namespace test {
namespace {

// Brackets go on before the check mark, and the arrow last: a greyed, checked "Sort" with a
// submenu reads "* [Sort] >".
std::u16string spell(const platform::ShownMenuItem& item) {
    if ((item.flags & MF_SEPARATOR) != 0) {
        return u"-";
    }
    std::u16string text = (item.flags & MF_GRAYED) != 0 ? u"[" + item.text + u"]" : item.text;
    if ((item.flags & MF_CHECKED) != 0) {
        text.insert(0, u"* ");
    }
    return (item.flags & MF_POPUP) != 0 ? text + u" >" : text;
}

/// Presses Down until the item is selected; false when the open menu has no such item.
bool select_menu_item(TestDevice& device, std::u16string_view caption) {
    // One look for each item the menu had at the start, so a missing caption cannot loop forever;
    // an empty menu gives false at once. Captions are compared with the plain text, without the
    // marks that spell adds.
    for (std::size_t tries = shell_contents().menu.size(); tries > 0; --tries) {
        if (selected_text(shell_contents().menu) == caption) {
            return true;
        }
        device.press(VK_DOWN);
    }
    return false;
}

}  // namespace

std::u16string TestDevice::title() const { return shell_contents().title; }

std::vector<std::u16string> TestDevice::soft_keys() const {
    return texts_of(shell_contents().buttons);
}

void TestDevice::tap_soft_key(std::u16string_view caption) {
    tap(center_of(shell_contents().buttons, caption));
}

void TestDevice::tap_done() {
    const std::optional<RECT> button = shell_contents().done_button;
    ASSERT_TRUE(button) << "The title bar has no Done button";
    tap(center_of(*button));
}

std::vector<std::u16string> TestDevice::menu() const {
    const auto items = shell_contents().menu;
    std::vector<std::u16string> spelled(items.size());
    std::ranges::transform(items, spelled.begin(), spell);
    return spelled;
}

void TestDevice::choose(std::initializer_list<std::u16string_view> captions) {
    for (const std::u16string_view caption : captions) {
        ASSERT_TRUE(select_menu_item(*this, caption))
            << "No open menu offers " << platform::to_utf8(caption);
        // Opens a submenu or picks the item, so the next caption is looked for in whatever menu is
        // open then.
        press(VK_RETURN);
    }
}

std::optional<std::u16string> TestDevice::message_box() const { return shell_contents().message; }

std::optional<std::u16string> TestDevice::notice() const { return shell_contents().notice; }

}  // namespace test
