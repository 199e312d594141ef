#pragma once

#include <memory>
#include <optional>

#include "platform/api/windows.h"
#include "toolkit/controls/control_subclass.h"
#include "toolkit/forms/form_input.h"
#include "toolkit/forms/form_painter.h"
#include "toolkit/menus/menu_manager_impl.h"

namespace vestor {

/// A form's native window and its menu bar: turns the window's messages into calls on the form.
class FormImpl final : ControlSubclass {
public:
    explicit FormImpl(HWND owner_window);
    ~FormImpl() override;

    /// Messages reach the form only while it is set, which is while it is whole.
    void set_form(Form* form) { form_ = form; }

    HWND get_window() const { return window_.get(); }
    FormPainter& get_painter() { return painter_; }

    /// The bar is rebuilt after the window's current message, or else before any further input.
    void menus_changed();
    void update_menus();

    /// Activates the window, or the enabled one that it owns while it is disabled itself.
    void bring_to_foreground() const;

    /// Whether the form was closed since `forget_closing`.
    bool is_closed() const { return closed_; }
    void forget_closing() { closed_ = false; }

private:
    LRESULT on_window_message(UINT message, WPARAM wparam, LPARAM lparam, bool& pass_on) override;
    /// Gives a result for a message that the window's own procedure must not see.
    std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam);
    void on_size(WPARAM kind, LPARAM size);
    bool on_activate(bool active);
    void on_close();
    void on_setting_changed(WPARAM setting);
    void on_copy_data(const COPYDATASTRUCT& data);

    std::unique_ptr<MenuManagerImpl> menu_bar_;
    UniqueWindow window_;
    FormPainter painter_;
    FormInput input_;
    Form* form_ = nullptr;
    bool menu_update_posted_ = false;
    bool closed_ = false;
};

}  // namespace vestor
