/*
 * Builds and completes menu trees: children are moved into their parent, a separator is a mark on
 * the entry before it, and owners are filled in afterwards without replacing those already set.
 */
#include "toolkit/menus/menu_entry.h"

#include <utility>

namespace vestor {

MenuEntry::MenuEntry(std::u16string_view entry_command, std::u16string_view entry_caption)
    : command(entry_command), caption(entry_caption) {}

MenuEntry& MenuEntry::append(MenuEntry child) { return children.emplace_back(std::move(child)); }

void MenuEntry::add_separator() {
    if (!children.empty()) {
        children[children.size() - 1].separator = true;
    }
}

MenuEntry& MenuEntry::set_owner(Listener* listener) {
    owner = listener;
    return *this;
}

void MenuEntry::fill_missing_owners(Listener* listener) {
    if (owner == nullptr) {
        owner = listener;
    }
    for (MenuEntry& child : children) {
        // Goes below owned entries too, so a child without an owner gets `listener` and not its
        // parent's owner.
        child.fill_missing_owners(listener);
    }
}

}  // namespace vestor
