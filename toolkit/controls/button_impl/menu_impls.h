#pragma once

#include "toolkit/controls/button_impl/control_button_impl.h"
#include "toolkit/menus/menu_manager.h"

namespace vestor {

class ControlCheckBox;

/// Puts the button into its form's menus while it is visible. Choosing the entry clicks it.
class ControlButtonImplMenu : public ControlButtonImpl, public MenuManager::Item {
public:
    /// `group` is one of the group constants, or empty for an entry of its own.
    ControlButtonImplMenu(ControlButtonBase& owner, std::u16string_view group, ButtonFlags flags);
    ~ControlButtonImplMenu() override;

    void set_text(std::u16string_view /*text*/) override { menus_.changed(); }
    void set_enabled(bool /*enabled*/) override { menus_.changed(); }
    void set_checked(bool /*checked*/) override { menus_.changed(); }
    void set_visible(bool visible) final;

    MenuEntry fill_entry() override;
    std::u16string_view get_name() const final { return group_; }
    int get_order() const final;

private:
    MenuManager& menus_;
    std::u16string_view group_;
};

/// On a Smartphone the entry stands in for the button, which leaves the form.
class ControlButtonImplMenuSmartphone : public ControlButtonImplMenu {
public:
    explicit ControlButtonImplMenuSmartphone(ControlButtonBase& owner,
                                             std::u16string_view group = {})
        : ControlButtonImplMenu(owner, group, off_form) {}
};

/// On a Pocket PC with soft keys the button may stay on the form as well.
using ControlButtonImplMenu5Pocket = ControlButtonImplMenu;

/// An entry whose check mark follows the check box.
class ControlCheckBoxImplMenuSmartphone final : public ControlButtonImplMenuSmartphone {
public:
    explicit ControlCheckBoxImplMenuSmartphone(ControlCheckBox& owner);

    MenuEntry fill_entry() override;

private:
    ControlCheckBox& check_box_;
};

}  // namespace vestor
