#pragma once

#include "app/panels/panel_filter_buttons_base.h"

/// The keypad that is steered with the arrow keys. The cursor rests on Enter, in the middle of a
/// cross; a key that it stays on for 0.4 s is typed, as a long press if the arrow is still held.
///
///           1
///         2 3 4
///       C 5 . 6 *
///         7 8 9
///           0
class PanelFilterT final : public PanelFilterButtonsBase {
public:
    PanelFilterT(vestor::Form& form, std::u16string_view id, PanelResult& result);

    void refilter() override;
    void on_click(Control& sender, const vestor::ClickEvent& event) override;
    bool on_key_down(vestor::Key key) override;
    bool on_key_up(vestor::Key key) override;

private:
    using PanelFilterButtonsBase::on_timer;
    void on_timer(kerno::Timer& /*timer*/) override { click_current_cell(is_held()); }
    int get_rest_cell() const override { return 0; }

    void move_cursor(vestor::Key arrow);
    /// The cell next to the current one in the arrow's direction, or `no_cell`.
    int find_neighbour(vestor::Key arrow) const;

    ControlAutoCheckbox enter_;
};
