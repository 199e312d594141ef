#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "app/panels/control_auto_checkbox.h"
#include "app/panels/panel_filter_narrowing.h"
#include "foundation/kerno/timer.h"

/// What the two keypad panels share: twelve keys, on which a digit stands for all the characters
/// that the keyboard layout gives it.
///
/// A pressed key is the current cell and types exactly once: when it is released, when another key
/// is pressed, or with its second meaning when it has been held for 0.4 s.
class PanelFilterButtonsBase : public PanelFilterNarrowing, public kerno::Timer::Listener {
public:
    PanelFilterButtonsBase(vestor::Form& form, std::u16string_view id, PanelResult& result);

    /// The pointer went down on a key, and up again.
    virtual void on_button_down(ControlAutoCheckbox& button);
    virtual void on_button_up(ControlAutoCheckbox& button);

    void on_click(Control& sender, const vestor::ClickEvent& event) override;
    bool on_text(std::u16string_view text) override;
    bool on_key_down(vestor::Key key) override;
    bool on_key_up(vestor::Key key) override;
    void on_visibility_changed(bool visible) override;

protected:
    /// A key's place on a cross around (0, 0).
    struct Cell {
        kerno::Point place;
        ControlAutoCheckbox* button;
    };

    static constexpr int no_cell = -1;

    using Control::on_timer;
    using kerno::Timer::Listener::on_timer;

    /// The cell that is current while no key is pressed.
    virtual int get_rest_cell() const { return no_cell; }
    virtual bool can_press() const { return true; }

    /// Takes the layout, or none, labels the keys from it and rebuilds.
    void use_keyboard(const Keyboard* keyboard);
    /// Puts the keypad at rest and chooses the rows anew.
    virtual void rebuild();

    /// The first cell with that value in `field`, or `no_cell`.
    int find_cell(const auto& value, auto field) const {
        const auto cell = std::ranges::find(cells_, value, field);
        return cell == cells_.end() ? no_cell : static_cast<int>(cell - cells_.begin());
    }

    /// Checks that cell's key alone, and times it unless it is the rest cell.
    void select_cell(int index);
    void click_current_cell(bool long_press);

    /// Whether a key or the pointer is down.
    bool is_held() const { return last_key_ != vestor::Key::None || pointer_down_; }
    void on_key_released(vestor::Key key);

    std::vector<Cell> cells_;
    int current_cell_ = no_cell;
    vestor::Key last_key_ = vestor::Key::None;

private:
    /// Without a layout it matches nothing.
    NamePattern pattern() const override;

    ControlAutoCheckbox make_key(std::u16string_view id);
    ControlAutoCheckbox* button_for(vestor::Key key);
    ControlAutoCheckbox* current_button() const;

    void press(ControlAutoCheckbox& button);
    void release(ControlAutoCheckbox& button);
    void complete_pending_press();
    /// False for a control that is none of the twelve keys.
    bool type(const Control& button, bool long_press);

    kerno::Timer timer_{*this};
    std::array<ControlAutoCheckbox, 10> digits_;
    ControlAutoCheckbox clear_;
    ControlAutoCheckbox plus_;
    const Keyboard* keyboard_ = nullptr;
    bool long_press_ = false;
    bool pointer_down_ = false;
};
