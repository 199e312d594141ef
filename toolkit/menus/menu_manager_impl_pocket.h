#pragma once

#include <optional>
#include <vector>

#include "platform/api/menus.h"
#include "toolkit/menus/menu_manager.h"
#include "toolkit/menus/menu_manager_impl.h"
#include "toolkit/menus/popup_menu.h"
#include "toolkit/menus/toolbar_id.h"
#include "toolkit/menus/toolbar_images.h"

namespace vestor {

/// A Pocket PC's bar: the two soft keys, or else a toolbar with a button for each menu item.
/// Drop-downs are filled just before they open.
class MenuManagerImplPocket final : public MenuManagerImpl {
public:
    explicit MenuManagerImplPocket(bool soft_keys) : soft_keys_(soft_keys) {}

    void set_visible(bool visible) override;
    void on_command(Form& form, WPARAM wparam) override;
    void on_init_menu_popup(Form& form, WPARAM wparam, LPARAM lparam) override;

private:
    void build(const Form& form) override;
    void fill_bar(Form& form) override;
    void clear();
    void add_button(const MenuEntry& entry, bool submenu, bool is_last);
    void append(TBBUTTON button) const;
    std::size_t count_buttons() const;
    std::optional<MenuEntry> compose_drop_down(const MenuManager& menus, std::size_t button) const;

    bool soft_keys_;
    std::optional<ToolbarId> resource_;
    ToolbarImages images_;
    /// By command id: those of the buttons, then those of the drop-down that opened last.
    std::vector<MenuChoice> choices_;
    std::size_t first_drop_down_id_ = 0;
    std::vector<UniqueMenu> drop_downs_;
};

}  // namespace vestor
