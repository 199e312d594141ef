#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/menus/menu_manager.h"

namespace vestor {

/// An entry of the form's menus that needs no skin section. Its id is its command, which climbs
/// to the form, and the language file's key for its caption.
class MenuMainButton : public Control, public MenuManager::Item {
public:
    MenuMainButton(Container& container, std::u16string_view id, std::u16string_view caption,
                   int order, std::u16string_view group = {});
    ~MenuMainButton() override;

    /// The text is not translated.
    void set_caption(std::u16string_view caption);

    void on_visibility_changed(bool visible) override;
    void on_enabled_changed(bool enabled) override;
    void refresh_skin() override;

    MenuEntry fill_entry() override;
    std::u16string_view get_name() const override;
    int get_order() const override { return get_z_order(); }

private:
    MenuManager& menus() const;
    void translate_caption();

    std::u16string caption_;
    std::u16string group_;
};

/// An entry whose children the form appends in `Listener::on_fill_menu`.
class MenuMainSubMenu : public MenuMainButton {
public:
    using MenuMainButton::MenuMainButton;

    bool is_submenu() const override { return true; }
};

}  // namespace vestor
