/*
 * Composes the two soft keys and the drop-downs from the items that controls have added. Each
 * composition asks the items for new entries, and a submenu's owner then appends the children.
 * Groups are filters over the one sorted list, and they decide which key an item lands on and
 * whether its submenu is flattened. Adding or removing an item composes nothing, but notifies the
 * form.
 */
#include "toolkit/menus/menu_manager.h"

#include <algorithm>
#include <utility>

#include "toolkit/forms/form.h"
#include "toolkit/skin/properties.h"

namespace vestor {
namespace {

using Item = MenuManager::Item;

constexpr std::u16string_view composed_key_command = u"#FakeId#";

/// Whether a submenu stays one, or gives its children to the target.
enum class Submenu { KeepWhole, Flatten };

void add_item_entry(Item& item, MenuEntry& target, Submenu submenu) {
    MenuEntry entry = item.fill_entry();
    if (!item.is_submenu()) {
        target.append(std::move(entry));
        return;
    }
    // Kept apart because the entry may have been moved into the target by the time the owner is
    // needed again.
    Listener* const owner = entry.owner;
    owner->on_fill_menu(entry);
    if (submenu == Submenu::KeepWhole) {
        target.append(std::move(entry));
    } else {
        for (MenuEntry& child : entry.children) {
            target.append(std::move(child));
        }
        // The first flattened submenu with a caption names the key, and later ones leave that name
        // alone.
        if (target.caption.empty()) {
            target.caption = std::move(entry.caption);
        }
    }
    // Covers the target itself, so a composed key takes the owner of its first submenu. Entries
    // that earlier items added already have owners and keep them.
    target.fill_missing_owners(owner);
}

/// A copy, which stays as it is while the items' owners fill their menus.
std::vector<Item*> items_of_group(std::vector<Item*> items, std::u16string_view group) {
    std::erase_if(items, [&](const Item* item) { return item->get_name() != group; });
    return items;
}

std::vector<Item*> items_of_no_group(std::vector<Item*> items) {
    std::erase_if(items, [](const Item* item) {
        const std::u16string_view name = item->get_name();
        return name == ok_key_group || name == menu_key_group || name == tab_group;
    });
    return items;
}

MenuEntry finish_key(MenuEntry key, std::u16string default_caption) {
    // A lone child replaces the key, so pressing it acts at once, or opens its own children if it
    // is a submenu kept whole. With two children the key stays and opens a menu of both.
    if (key.children.size() == 1) {
        return std::move(key.children[0]);
    }
    if (!key.children.empty() && key.caption.empty()) {
        key.caption = std::move(default_caption);
    }
    return key;
}

}  // namespace

void MenuManager::add_item(Item& item) {
    if (std::ranges::count(items_, &item) == 0) {
        items_.push_back(&item);
    }
    // Sorts even when the item was listed already, as its order may have changed. Equal orders
    // keep their sequence: A, B and C added with orders 10, 20 and 10 end as A, C, B.
    std::ranges::stable_sort(items_, {}, &Item::get_order);
    changed();
}

void MenuManager::remove_item(Item& item) {
    std::erase(items_, &item);
    changed();
}

void MenuManager::changed() { form_.menus_changed(); }

MenuEntry MenuManager::compose_ok_key() const {
    MenuEntry key(composed_key_command, {});
    for (Item* const item : items_of_group(items_, ok_key_group)) {
        add_item_entry(*item, key, Submenu::Flatten);
    }
    return finish_key(std::move(key),
                      form_.get_properties().translate(u"menuSoftButtonOk", u"Action"));
}

MenuEntry MenuManager::compose_menu_key() const {
    MenuEntry key(composed_key_command, {});
    for (Item* const item : items_of_no_group(items_)) {
        add_item_entry(*item, key, Submenu::KeepWhole);
    }
    for (Item* const item : items_of_group(items_, menu_key_group)) {
        add_item_entry(*item, key, Submenu::Flatten);
    }
    for (Item* const item : items_of_group(items_, tab_group)) {
        // Separators are flags on the last child, so where two tab blocks meet, the mark after one
        // and the mark before the next make a single line.
        key.add_separator();
        add_item_entry(*item, key, Submenu::Flatten);
        key.add_separator();
    }
    return finish_key(std::move(key),
                      form_.get_properties().translate(u"menuSoftButtonMenu", u"Menu"));
}

void MenuManager::fill_popup(MenuEntry& entry) const {
    for (Item* const item : std::vector(items_)) {
        const MenuEntry candidate = item->fill_entry();
        if (candidate.command == entry.command) {
            candidate.owner->on_fill_menu(entry);
            // Done after each item, so that children appended by one owner are not claimed by the
            // next.
            entry.fill_missing_owners(candidate.owner);
        }
    }
}

}  // namespace vestor
