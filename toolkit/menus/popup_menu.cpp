/*
 * Turns a menu tree into native menus, and a native choice back into a command for its owner.
 * Entries without children are numbered depth first as they are appended, and the number is their
 * index in the list of choices. One list serves the whole recursion, so ids stay unique across
 * submenus. Showing a popup returns the choice, and sending it is left to the caller.
 */
#include "toolkit/menus/popup_menu.h"

#include <utility>

#include "platform/api/menus.h"
#include "platform/api/windows.h"
#include "toolkit/forms/form.h"

namespace vestor {
namespace {

// By `HAlignment` and by `VAlignment`.
constexpr UINT h_alignment_flags[] = {TPM_LEFTALIGN, TPM_CENTERALIGN, TPM_RIGHTALIGN};
constexpr UINT v_alignment_flags[] = {TPM_TOPALIGN, TPM_VCENTERALIGN, TPM_BOTTOMALIGN};

void append_native_menu_item(const MenuEntry& entry, HMENU menu, std::vector<MenuChoice>& choices) {
    const UINT flags = (entry.checked ? MF_CHECKED : 0) | (entry.enabled ? 0 : MF_GRAYED);
    // Windows draws the text after a tab in a column of its own, so shortcuts line up.
    const std::u16string text =
        entry.shortcut.empty() ? entry.caption : entry.caption + u'\t' + entry.shortcut;
    if (entry.children.empty()) {
        // The id is taken before the choice is pushed: with three choices listed, the item gets id
        // 3 and its choice lands at index 3. Swapping the two lines would put every id off by one.
        AppendMenuW(menu, flags, choices.size(), text);
        choices.push_back({entry.command, entry.owner});
        return;
    }
    UniqueMenu submenu(CreatePopupMenu());
    fill_native_menu(entry, submenu.get(), choices);
    // Once appended, the submenu belongs to its parent menu, which destroys it. If appending
    // fails, `submenu` still owns it and destroys it here.
    if (AppendMenuW(menu, flags | MF_POPUP, static_cast<std::uintptr_t>(submenu.get()), text)) {
        submenu.release();
    }
}

}  // namespace

void send_command(const MenuChoice& choice) {
    if (choice.owner != nullptr) {
        choice.owner->on_command(std::u16string(choice.command));
    }
}

void fill_native_menu(const MenuEntry& entry, HMENU menu, std::vector<MenuChoice>& choices) {
    // Signed, so that an entry without children gives -1 and the loop does not run.
    const int last = entry.children.size() - 1;
    for (int index = 0; index <= last; ++index) {
        const MenuEntry& child = entry.children[index];
        append_native_menu_item(child, menu, choices);
        if (child.separator && index != last) {
            AppendMenuW(menu, MF_SEPARATOR, 0, {});
        }
    }
}

MenuChoice show_popup_menu(const Form& form, const MenuEntry& entry, kerno::Point point,
                           HAlignment h_alignment, VAlignment v_alignment) {
    // The id 0 is the system's answer when nothing is chosen.
    std::vector<MenuChoice> choices(1);
    const UniqueMenu popup(CreatePopupMenu());
    fill_native_menu(entry, popup.get(), choices);

    POINT on_screen{point.x, point.y};
    ClientToScreen(form.get_window(), on_screen);
    // `TPM_RETURNCMD` makes the call below return the chosen id instead of sending the window a
    // `WM_COMMAND`.
    const UINT flags = h_alignment_flags[static_cast<std::size_t>(h_alignment)] |
                       v_alignment_flags[static_cast<std::size_t>(v_alignment)] | TPM_RETURNCMD;
    const UINT id =
        TrackPopupMenuEx(popup.get(), flags, on_screen.x, on_screen.y, form.get_window());
    return std::move(choices.at(id));
}

}  // namespace vestor
