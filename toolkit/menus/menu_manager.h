#pragma once

#include <string_view>
#include <vector>

#include "foundation/kerno/nocopy.h"
#include "toolkit/menus/menu_entry.h"

namespace vestor {

class Form;

/// The groups that a menu item can join. Any other name is an entry of its own on the Menu key.
inline constexpr std::u16string_view ok_key_group = u"#smartphone_ok#";
inline constexpr std::u16string_view menu_key_group = u"#smartphone_menu#";
/// A block at the end of the Menu key, set off by separators.
inline constexpr std::u16string_view tab_group = u"#smartphone_tab#";

/// The items that a form's controls contribute to its menus, and the soft keys made of them.
class MenuManager : kerno::Nocopy {
public:
    class Item {
    public:
        virtual ~Item() = default;

        /// The item's entry as it is now, with an owner and without children.
        virtual MenuEntry fill_entry() = 0;
        /// Whether the entry's owner gives it children, through `Listener::on_fill_menu`.
        virtual bool is_submenu() const { return false; }
        /// The group.
        virtual std::u16string_view get_name() const = 0;
        virtual int get_order() const = 0;
    };

    explicit MenuManager(Form& form) : form_(form) {}

    /// An item is listed once, however often it is added, and must be removed before it goes.
    void add_item(Item& item);
    void remove_item(Item& item);
    /// An item's caption or marks have changed.
    void changed();
    /// By ascending order.
    const std::vector<Item*>& get_items() const { return items_; }

    /// A key with one entry is that entry itself; one with none does nothing.
    MenuEntry compose_ok_key() const;
    MenuEntry compose_menu_key() const;
    /// Has every item with the entry's command append its children to it.
    void fill_popup(MenuEntry& entry) const;

private:
    Form& form_;
    std::vector<Item*> items_;
};

}  // namespace vestor
