/*
 * Edits the text directly from characters and Backspace and narrows the list after each edit,
 * while Left and Right leave and enter the rows and Enter goes to select_number_line().
 */
#include "app/panels/panel_filter_none.h"

using vestor::Key;

bool PanelFilterNone::on_text(std::u16string_view text) {
    drop_selection();
    append_text(text);
    refilter();
    return true;
}

bool PanelFilterNone::on_key_down(Key key) {
    switch (key) {
    case Key::Left: drop_selection(); return true;
    case Key::Right:
        if (!result().has_selection()) {
            result().select_first_visible_row();
        }
        return true;
    case Key::Enter: return select_number_line();
    case Key::Backspace:
        drop_selection();
        erase_last_character();
        refilter();
        return true;
    default: return false;
    }
}
