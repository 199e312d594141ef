/*
 * Backs the menu calls with the current shell's table, in which a handle stands for a shared list
 * of items. A caller creates a menu, appends to it and then tracks it, and a call that can't find
 * the handle returns false or 0. Tracking works on a copy of the items and blocks until the popup
 * has closed.
 */
#include <algorithm>

#include "platform/api/menus.h"
#include "platform/shell/menus/popup_menu.h"
#include "platform/shell/shell.h"

using platform::Menu;
using platform::MenuItem;
using platform::Shell;

namespace {

std::shared_ptr<Menu> find_menu(HMENU menu) {
    Shell* shell = Shell::current();
    return shell ? shell->menus().find(menu) : nullptr;
}

}  // namespace

HMENU CreatePopupMenu() {
    Shell* shell = Shell::current();
    return shell ? shell->menus().add(std::make_shared<Menu>()) : HMENU{};
}

bool DestroyMenu(HMENU menu) {
    const auto items = find_menu(menu);
    if (!items) {
        return false;
    }
    // The menu leaves the table before its submenus are visited, so one that is reached again
    // through them is no longer found and the recursion ends. `items` keeps the list alive
    // meanwhile.
    Shell::current()->menus().remove(menu);
    for (const MenuItem& item : *items) {
        DestroyMenu(item.submenu);
    }
    return true;
}

bool AppendMenuW(HMENU menu, UINT flags, std::uintptr_t id, std::u16string_view text) {
    const auto items = find_menu(menu);
    if (!items) {
        return false;
    }
    // "Open\tCtrl+O" gives tab 4, caption "Open" and shortcut "Ctrl+O". Without a tab both bounds
    // fall on the text's end, which leaves the shortcut empty.
    const std::size_t tab = std::min(text.find(u'\t'), text.size());
    MenuItem& item = items->emplace_back();
    item.flags = flags;
    item.caption = platform::without_mnemonic(text.substr(0, tab));
    item.shortcut = text.substr(std::min(tab + 1, text.size()));
    if (item.has_submenu()) {
        item.submenu = HMENU{id};
    } else {
        item.command = static_cast<UINT>(id);
    }
    return true;
}

bool DeleteMenu(HMENU menu, UINT position, UINT flags) {
    const auto items = find_menu(menu);
    if (!items || flags != MF_BYPOSITION || position >= items->size()) {
        return false;
    }
    // Copied first, because erasing destroys the item that holds it.
    const HMENU submenu = (*items)[position].submenu;
    items->erase(items->begin() + position);
    DestroyMenu(submenu);
    return true;
}

UINT TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND /*owner*/) {
    const auto items = find_menu(menu);
    if (!items || !platform::MenuPanel::can_show(*items)) {
        return 0;
    }
    return platform::PopupMenu(*items, {x, y}, flags).track();
}
