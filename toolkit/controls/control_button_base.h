#pragma once

#include <functional>
#include <memory>

#include "toolkit/controls/button_action.h"
#include "toolkit/controls/button_looks.h"
#include "toolkit/controls/control.h"
#include "toolkit/graphics/alignment.h"

namespace vestor {

class ControlButtonImpl;

/// A skinned push button. The pointer, the action key and `set_pressed` each hold it down, and it
/// clicks when the last of them lets go. A click's handler may destroy the button.
class ControlButtonBase : public Control {
public:
    ControlButtonBase(Container& container, std::u16string_view id, CreationMode mode);
    ~ControlButtonBase() override;

    ButtonAction get_action() const { return action_; }
    const std::u16string& get_text() const { return text_; }
    virtual void set_text(std::u16string_view text);
    virtual const ButtonLooks& get_looks() const { return looks_; }

    bool is_pressed() const { return pointer_press_ || key_press_ || external_press_; }
    /// A press that comes from outside the button.
    void set_pressed(bool pressed);
    /// Clicks at the centre.
    void click();
    virtual void click_at(const ClickEvent& event);

    /// Clicks when the command is the button's id, and passes none on.
    void on_command(std::u16string_view command) override;
    bool wants_focus() const override;
    void on_focus_lost(Control* new_focus) override;
    void on_visibility_changed(bool visible) override;
    void on_enabled_changed(bool enabled) override;
    void paint(Canvas& canvas, kerno::Point dirty_position, kerno::Point dirty_size) override;
    bool hit_test(kerno::Point point) const override;
    void on_pointer_down(kerno::Point point, bool double_click) override;
    void on_pointer_up(kerno::Point point, bool double_click) override;
    bool on_key_down(Key key) override;
    bool on_key_up(Key key) override;
    void refresh_skin() override;

protected:
    /// The one of `get_looks` that the button's state calls for.
    const Look& get_state_look() const;

    ControlButtonImpl& get_impl() const { return *impl_; }
    /// The old platform part is gone before `create` runs.
    void replace_impl(const std::function<std::unique_ptr<ControlButtonImpl>()>& create);

private:
    void load_properties();
    void hold(bool& press);
    /// Ends one press; true when the button was down and now is not.
    bool release(bool& press);

    kerno::Point border_min_;
    kerno::Point border_max_;
    ButtonAction action_ = ButtonAction::Nothing;
    ButtonLooks looks_;
    HAlignment h_alignment_{};
    VAlignment v_alignment_{};
    std::u16string text_;
    bool pointer_press_ = false;
    bool key_press_ = false;
    bool external_press_ = false;
    std::unique_ptr<ControlButtonImpl> impl_;
};

}  // namespace vestor
