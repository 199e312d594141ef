/*
 * Offers each key to the keypad first and uses only what it declines, so digits and Backspace
 * never get as far as the selection keys.
 */
#include "app/panels/panel_filter_smartphone.h"

using vestor::Key;

PanelFilterSmartphone::PanelFilterSmartphone(vestor::Form& form, std::u16string_view id,
                                             PanelResult& result)
    : PanelFilterButtonsBase(form, id, result) {
    // Fills the list at once; the layout and the key labels come with the first refilter().
    rebuild();
}

void PanelFilterSmartphone::refilter() {
    use_keyboard(document().find_keyboard(document().settings.smartphone_panel_type, false));
}

bool PanelFilterSmartphone::on_key_down(Key key) {
    if (PanelFilterButtonsBase::on_key_down(key)) {
        return true;
    }
    switch (key) {
    case Key::Left: result().reset_selection(); return true;
    case Key::Right:
        if (!drop_selection()) {
            result().select_first_visible_row();
        }
        return true;
    case Key::Enter: return select_number_line();
    default: return false;
    }
}
