/*
 * Draws a keypad key with a two-line label and hands pointer events to its panel. The base class
 * paints the box, and the lines are then drawn over it in the font and colour of the key's current
 * state. The checked state is left to the panel, because the handlers here do not call those of
 * the base class.
 */
#include "app/panels/control_auto_checkbox.h"

#include "app/panels/panel_filter_buttons_base.h"

ControlAutoCheckbox::ControlAutoCheckbox(PanelFilterButtonsBase& panel,
                                         vestor::Container& container, std::u16string_view id,
                                         vestor::CreationMode mode)
    : ControlCheckBox(container, id, mode), panel_(panel) {}

// "ABC;2" puts "ABC" at the bottom and "2" at the top. Without a separator the whole text becomes
// the bottom line and the top one is emptied.
void ControlAutoCheckbox::set_lines(std::u16string_view text) {
    const std::size_t separator = text.find(u';');
    bottom_line_ = text.substr(0, separator);
    top_line_ = separator == std::u16string_view::npos ? u"" : text.substr(separator + 1);
    invalidate();
}

void ControlAutoCheckbox::paint(vestor::Canvas& canvas, kerno::Point dirty_position,
                                kerno::Point dirty_size) {
    ControlCheckBox::paint(canvas, dirty_position, dirty_size);

    const vestor::Look& look = get_state_look();
    const auto draw = [&](std::u16string_view line, vestor::VAlignment edge) {
        // The text area is the key less its picture's border, so the lines stay inside the frame.
        look.font.draw_text(
            canvas, look.color, line, get_position() + look.picture.get_border_min(),
            get_size() - look.picture.get_border_size(), vestor::HAlignment::Left, edge);
    };
    draw(bottom_line_, vestor::VAlignment::Bottom);
    draw(top_line_, vestor::VAlignment::Top);
}

void ControlAutoCheckbox::on_pointer_down(kerno::Point /*point*/, bool /*double_click*/) {
    panel_.on_button_down(*this);
}

void ControlAutoCheckbox::on_pointer_up(kerno::Point /*point*/, bool /*double_click*/) {
    panel_.on_button_up(*this);
}
