#pragma once

#include "toolkit/menus/menu_manager_impl.h"

namespace vestor {

/// The Smartphone's two soft keys, and its Back key: that goes to a native edit that has the focus,
/// or else to the form as Esc and Backspace, and leaves the program when a top form wants neither.
class MenuManagerImplSmartphone final : public MenuManagerImpl {
public:
    void on_command(Form& form, WPARAM wparam) override;
    void on_hotkey(Form& form, WPARAM wparam, LPARAM lparam) override;

private:
    void build(const Form& form) override;
    void fill_bar(Form& form) override;
    void on_back_pressed(Form& form);
    void on_back_released(Form& form);

    bool want_to_go_back_ = false;
};

}  // namespace vestor
