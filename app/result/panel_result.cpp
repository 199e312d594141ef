/*
 * Directs keys to the number line or the rows, depending on which is selected, and keeps the two
 * from being selected together. A selection in the grid reported to on_selection_changed()
 * unselects the number line, and the keys that move between them switch one off and the other on.
 */
#include "app/result/panel_result.h"

#include "toolkit/forms/form.h"

using vestor::Key;
using enum vestor::CreationMode;

PanelResult::PanelResult(vestor::Form& form, std::u16string_view id)
    : ControlPanel(form, id, FromForm),
      tools_(children(), u"Tools"),
      grid_(children(), u"Contacts", FromForm) {
    grid_.refresh();
}

void PanelResult::retype(const std::u16string& text) {
    set_text(text);
    grid_.set_scroll_position(0);
}

void PanelResult::reset_selection() {
    if (tools_.is_visible()) {
        tools_.on_focus_request();
    }
    tools_.set_selected(false);
    grid_.select_row(ControlResultGrid::none);
}

bool PanelResult::on_key_down(Key key) {
    if (key == Key::Enter) {
        if (tools_.is_selected()) {
            ContactList::call(get_text());
        } else {
            // With nothing selected, show_contact() is left to turn the row down.
            grid_.show_contact(grid_.selected_row());
        }
    } else if (key == Key::Down && tools_.is_selected()) {
        grid_.select_row(0);
        // Up leaves the rows only from row 0 and only for a visible number line; otherwise the
        // grid handles it.
        tools_.set_selected(false);
    } else if (key == Key::Up && grid_.has_selection() && grid_.selected_row() == 0 &&
               tools_.is_visible()) {
        grid_.select_row(ControlResultGrid::none);
        tools_.set_selected(true);
    } else {
        return grid_.on_key_down(key);
    }
    return true;
}

void PanelResult::on_selection_changed(Control& sender) {
    if (grid_.has_selection()) {
        tools_.set_selected(false);
    }
    ControlPanel::on_selection_changed(sender);
}

void PanelResult::set_rect(kerno::Point position, kerno::Point size) {
    ControlPanel::set_rect(position, size);
    // Without the number line, the list takes up the whole panel.
    if (!tools_.is_visible()) {
        grid_.set_rect(position, size);
    }
}
