#pragma once

#include <string>

#include "foundation/kerno/nocopy.h"
#include "platform/api/menu_bar.h"
#include "platform/api/windows.h"

namespace vestor {

class Form;

/// The device's menu bar below one form. It is created by the first update while the form shows.
class MenuManagerImpl : kerno::Nocopy {
public:
    virtual ~MenuManagerImpl() = default;

    void mark_dirty() { dirty_ = true; }
    /// Rebuilds the bar's buttons if they are marked dirty.
    void update(Form& form);
    virtual void set_visible(bool visible);

    /// `WM_COMMAND`, `WM_INITMENUPOPUP` and `WM_HOTKEY` of the form's window.
    virtual void on_command(Form& form, WPARAM wparam) = 0;
    virtual void on_init_menu_popup(Form& /*form*/, WPARAM /*wparam*/, LPARAM /*lparam*/) {}
    virtual void on_hotkey(Form& /*form*/, WPARAM /*wparam*/, LPARAM /*lparam*/) {}

protected:
    /// Null until `create_bar` has succeeded.
    HWND get_bar() const { return bar_.get(); }
    bool create_bar(const Form& form, HINSTANCE module, UINT resource_id);
    void set_button(int command, BYTE state, const std::u16string& text) const;

private:
    virtual void build(const Form& form) = 0;
    virtual void fill_bar(Form& form) = 0;

    UniqueWindow bar_;
    bool dirty_ = false;
};

}  // namespace vestor
