#pragma once

#include <string_view>

#include "platform/api/windows.h"
#include "toolkit/controls/control_subclass.h"
#include "toolkit/controls/edit/control_edit_impl.h"

namespace vestor {

/// Lays the device's edit window over an edit. The window does the editing, and has a caret and a
/// selection of its own; its keys also go to the form, and its text is copied back on each change.
class ControlEditNativeImpl final : public ControlEditImpl, ControlSubclass {
public:
    explicit ControlEditNativeImpl(ControlEdit& edit);

    bool is_owner_drawn() const override { return false; }
    /// "TextDefault" or "Numbers"; anything else leaves the window's mode as it is.
    void set_input_mode(std::u16string_view mode) override;
    void set_text(std::u16string_view text) override;
    void set_selection(std::size_t start, std::size_t end) override;
    void set_readonly(bool readonly) override;
    void set_visible(bool visible) override;
    void set_rect(kerno::Point position, kerno::Point size) override;
    bool activate() override;
    /// Selects the whole text.
    void on_focus_gained() override;

private:
    /// Listens at the form's window, to which the edit window reports its changes.
    class ControlEditParentMonitor final : public ControlSubclass {
    public:
        explicit ControlEditParentMonitor(ControlEditNativeImpl& owner);
        LRESULT on_window_message(UINT message, WPARAM wparam, LPARAM lparam,
                                  bool& pass_on) override;

    private:
        ControlEditNativeImpl& owner_;
    };

    LRESULT on_window_message(UINT message, WPARAM wparam, LPARAM lparam, bool& pass_on) override;
    void on_en_change();
    void log_focus(std::string_view message, std::string_view role, std::string_view direction,
                   HWND other) const;
    HWND form_window() const;

    ControlEdit& edit_;
    ControlEditParentMonitor parent_monitor_{*this};
    UniqueWindow window_;
};

}  // namespace vestor
