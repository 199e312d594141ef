/*
 * Runs the bar as soft keys or as a toolbar, as fixed at construction. Filling deletes all buttons
 * and adds new ones, each with a command id that is also its index in `choices_`, so a click is a
 * plain lookup. A drop-down button starts with an empty native menu. When that is about to open,
 * its items are composed anew and their choices follow those of the buttons, replacing the ones
 * from the drop-down before.
 */
#include "toolkit/menus/menu_manager_impl_pocket.h"

#include "foundation/os/application.h"
#include "foundation/os/log.h"
#include "toolkit/forms/form.h"

namespace vestor {
namespace {

/// Lower ids are left to the shell, as `IDOK` is.
constexpr std::size_t first_button_id = 100;
/// The commands of the keys that the soft-key resources come with.
constexpr int placeholder_keys[] = {40000, 40001};

}  // namespace

void MenuManagerImplPocket::build(const Form& form) {
    // The id is borrowed at the first build, so a bar that is never built takes none from the
    // pool. A later build uses the same one.
    if (!resource_) {
        resource_.emplace(soft_keys_);
    }
    const HINSTANCE module = os::Application::instance()->hinstance();
    os::log() << "MenuManagerImplPocket::build() creating " << long{resource_->get()} << "\n";
    if (!create_bar(form, module, resource_->get())) {
        os::log() << "ERROR: SHCreateMenuBar failed\n";
    } else if (soft_keys_) {
        os::log() << "MenuManagerImplPocket::build() creating softbuttons\n";
        // The resource's own keys are blanked here, and `clear` deletes them when the bar is
        // filled.
        for (const int command : placeholder_keys) {
            set_button(command, TBSTATE_INDETERMINATE, {});
        }
    } else {
        os::log() << "MenuManagerImplPocket::build() loading bitmaps\n";
        images_.load(get_bar(), module);
    }
}

std::size_t MenuManagerImplPocket::count_buttons() const {
    return SendMessageW(get_bar(), TB_BUTTONCOUNT, 0, 0);
}

void MenuManagerImplPocket::clear() {
    // Deletes index 0 each time, as the remaining buttons move down. The count is read once, so a
    // deletion that fails cannot keep the loop going.
    for (std::size_t left = count_buttons(); left > 0; --left) {
        SendMessageW(get_bar(), TB_DELETEBUTTON, 0, 0);
    }
    // The menus go after the buttons, which hold their handles.
    drop_downs_.clear();
    // Pads ids 0 to 99 with empty choices, so that the first button gets id 100. The padding has
    // no owner, so nothing is sent for it.
    choices_.assign(first_button_id, {});
}

void MenuManagerImplPocket::fill_bar(Form& form) {
    clear();
    const MenuManager& menus = form.get_menu_manager();
    if (soft_keys_) {
        const MenuEntry ok = menus.compose_ok_key();
        const MenuEntry menu = menus.compose_menu_key();
        // The OK key must come first: it gets id 100 and the Menu key 101, and `compose_drop_down`
        // tells them apart by that position.
        add_button(ok, !ok.children.empty(), false);
        add_button(menu, !menu.children.empty(), true);
    } else {
        for (MenuManager::Item* const item : menus.get_items()) {
            add_button(item->fill_entry(), item->is_submenu(), item == menus.get_items().back());
        }
    }
    // With two soft keys this is 102: ids 100 and 101 are buttons, and those from 102 on belong to
    // the open drop-down.
    first_drop_down_id_ = choices_.size();
}

void MenuManagerImplPocket::add_button(const MenuEntry& entry, bool submenu, bool is_last) {
    os::log() << "wince_bug_resource_id=" << entry.wince_bug_resource_id
              << " text=" << entry.caption << " id=" << entry.command << "\n";
    std::u16string text = entry.caption;
    // Drops every ampersand, including both of a doubled one.
    std::erase(text, u'&');

    TBBUTTON button{.iBitmap = images_.bar_index(entry.wince_bug_resource_id),
                    .idCommand = static_cast<int>(choices_.size())};
    if (entry.enabled) {
        button.fsState = TBSTATE_ENABLED;
    }
    if (!text.empty()) {
        button.fsStyle = BTNS_AUTOSIZE;
        button.iString = text.c_str();
    }
    if (submenu) {
        button.fsStyle |= BTNS_DROPDOWN | BTNS_WHOLEDROPDOWN;
        button.dwData = drop_downs_.emplace_back(CreatePopupMenu()).get();
    }
    choices_.push_back({entry.command, entry.owner});
    append(button);
    // A separator takes no id and no choice, so a button's id less 100 remains the index of its
    // item.
    if (entry.separator && !is_last) {
        append({.fsStyle = TBSTYLE_SEP});
    }
}

void MenuManagerImplPocket::append(TBBUTTON button) const {
    SendMessageW(get_bar(), TB_INSERTBUTTONW, count_buttons(), to_lparam(&button));
}

void MenuManagerImplPocket::on_command(Form& /*form*/, WPARAM wparam) {
    // The whole value is compared, so a command with a notification code in its high word falls
    // outside the range.
    if (wparam < choices_.size()) {
        send_command(choices_[wparam]);
    }
}

std::optional<MenuEntry> MenuManagerImplPocket::compose_drop_down(const MenuManager& menus,
                                                                  std::size_t button) const {
    if (soft_keys_) {
        return button == 0 ? menus.compose_ok_key() : menus.compose_menu_key();
    }
    // The list may have become shorter since the bar was filled. The popup then opens empty.
    if (button >= menus.get_items().size()) {
        return std::nullopt;
    }
    MenuEntry entry = menus.get_items()[button]->fill_entry();
    menus.fill_popup(entry);
    return entry;
}

void MenuManagerImplPocket::on_init_menu_popup(Form& form, WPARAM wparam, LPARAM lparam) {
    const std::size_t id = LOWORD(lparam);
    // Just the buttons' own drop-downs are refilled here. With two soft keys, any id other than
    // 100 or 101 leaves its menu as it is.
    if (id < first_button_id || id >= first_drop_down_id_) {
        return;
    }
    const auto popup = static_cast<HMENU>(wparam);
    // Cuts off the choices of the drop-down that opened before, so the new items' ids start at
    // `first_drop_down_id_` again.
    choices_.resize(first_drop_down_id_);
    // Removes the first item until there is none left and the call fails. Submenus are destroyed
    // along with their items.
    while (DeleteMenu(popup, 0, MF_BYPOSITION)) {
    }
    if (const auto entry = compose_drop_down(form.get_menu_manager(), id - first_button_id)) {
        fill_native_menu(*entry, popup, choices_);
    }
}

void MenuManagerImplPocket::set_visible(bool visible) {
    if (get_bar() != HWND{}) {
        os::log() << "MenuManagerImplPocket::set_visible=" << visible << "\n";
    }
    MenuManagerImpl::set_visible(visible);
}

}  // namespace vestor
