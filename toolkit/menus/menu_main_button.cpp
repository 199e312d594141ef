/*
 * Keeps a control listed with the form's menu manager while it is visible, and notifies the
 * manager when the caption or the enabled state changes. No entry is stored: the manager asks for
 * a new one whenever it composes a menu.
 */
#include "toolkit/menus/menu_main_button.h"

#include "toolkit/forms/form.h"

namespace vestor {

MenuMainButton::MenuMainButton(Container& container, std::u16string_view id,
                               std::u16string_view caption, int order, std::u16string_view group)
    : Control(container, id, CreationMode::NoSkin), caption_(caption), group_(group) {
    set_z_order(order);
    set_want_focus(false);
    translate_caption();
    // Comes after the order and the caption are set, since adding sorts the list by order and
    // announces a change.
    menus().add_item(*this);
}

MenuMainButton::~MenuMainButton() { menus().remove_item(*this); }

MenuManager& MenuMainButton::menus() const { return get_form().get_menu_manager(); }

void MenuMainButton::translate_caption() {
    if (!caption_.empty()) {
        caption_ = translate(get_id(), caption_);
    }
}

void MenuMainButton::set_caption(std::u16string_view caption) {
    if (caption != caption_) {
        caption_ = caption;
        menus().changed();
    }
}

void MenuMainButton::on_visibility_changed(bool visible) {
    if (visible) {
        menus().add_item(*this);
    } else {
        menus().remove_item(*this);
    }
}

void MenuMainButton::on_enabled_changed(bool /*enabled*/) { menus().changed(); }

void MenuMainButton::refresh_skin() {
    translate_caption();
    menus().changed();
}

MenuEntry MenuMainButton::fill_entry() {
    MenuEntry entry(get_id(), caption_);
    entry.enabled = is_enabled();
    // The manager calls `on_fill_menu` through this pointer without a null check, so it must be
    // set.
    entry.owner = this;
    return entry;
}

std::u16string_view MenuMainButton::get_name() const { return group_.empty() ? get_id() : group_; }

}  // namespace vestor
