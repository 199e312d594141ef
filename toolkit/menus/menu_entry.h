#pragma once

#include <string>
#include <string_view>

#include "toolkit/menus/vb_collection.h"

namespace vestor {

class Listener;

/// One node of a menu tree. Trees are composed anew whenever a menu is shown.
struct MenuEntry {
    MenuEntry(std::u16string_view entry_command, std::u16string_view entry_caption);

    /// Returns the new child, which is valid until the next one is appended.
    MenuEntry& append(MenuEntry child);
    /// Sets a separator after the last child, if there is one.
    void add_separator();

    MenuEntry& set_owner(Listener* listener);
    /// Gives `listener` to this entry and all below it that have no owner.
    void fill_missing_owners(Listener* listener);

    VBCollection<MenuEntry> children;
    std::u16string command;
    /// Fills the children and receives the command.
    Listener* owner = nullptr;
    std::u16string caption;
    std::u16string shortcut;
    bool enabled = true;
    /// A separator follows, unless this is the last entry of its menu.
    bool separator = false;
    bool checked = false;
    /// The entry's image in the Pocket PC toolbar's strip; negative for none.
    int wince_bug_resource_id = -1;
};

}  // namespace vestor
