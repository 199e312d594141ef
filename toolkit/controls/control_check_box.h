#pragma once

#include "toolkit/controls/control_button_base.h"

namespace vestor {

/// A button that every click toggles before it is reported, with a text and looks for each state.
/// On a Smartphone one that wants the focus becomes a menu entry with a check mark.
class ControlCheckBox : public ControlButtonBase {
public:
    ControlCheckBox(Container& container, std::u16string_view id, CreationMode mode);

    bool is_checked() const { return checked_; }
    /// Raises no click.
    virtual void set_checked(bool checked);

    /// Sets the text of both states.
    void set_text(std::u16string_view text) override;
    virtual void set_state_text(std::u16string_view text, bool checked);

    const ButtonLooks& get_looks() const override;
    void click_at(const ClickEvent& event) override;
    void refresh_skin() override;

private:
    void load_properties();
    void show_state_text();

    std::u16string unchecked_text_;
    std::u16string checked_text_;
    bool checked_ = false;
    ButtonLooks checked_looks_;
};

}  // namespace vestor
