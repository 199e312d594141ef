/*
 * Steers a cursor over the keypad with the arrows and lets the timer type the key it stays on. An
 * arrow moves the cursor one cell, which restarts the timer, and its release only ends the hold.
 * When the time is up, is_held() decides between short and long: going Down from 8 to 0 types "0"
 * if the arrow is up by then, and "+" if not. While something is selected the arrows stop
 * steering.
 */
#include "app/panels/panel_filter_t.h"

#include "foundation/os/log.h"

using vestor::Key;

namespace {

/// (0, 0) for a key that is no arrow.
kerno::Point direction_of(Key key) {
    switch (key) {
    case Key::Left: return {-1, 0};
    case Key::Right: return {1, 0};
    case Key::Up: return {0, -1};
    case Key::Down: return {0, 1};
    default: return {};
    }
}

bool is_arrow(Key key) { return direction_of(key) != kerno::Point{}; }

}  // namespace

PanelFilterT::PanelFilterT(vestor::Form& form, std::u16string_view id, PanelResult& result)
    : PanelFilterButtonsBase(form, id, result),
      enter_(*this, children(), u"chkEnter", vestor::CreationMode::FromForm) {
    // Enter must be cell 0, which get_rest_cell() returns, before rebuild() selects it. The others
    // move up by one, so digit 5 is cell 6.
    cells_.insert(cells_.begin(), {{0, 0}, &enter_});
    rebuild();
}

void PanelFilterT::refilter() {
    use_keyboard(document().find_keyboard(document().settings.default_panel_type, true));
}

void PanelFilterT::on_click(Control& sender, const vestor::ClickEvent& event) {
    PanelFilterButtonsBase::on_click(sender, event);
    if (&sender == &enter_) {
        select_number_line();
        enter_.set_checked(true);  // It is still the cursor, though its click has toggled it.
    }
}

bool PanelFilterT::on_key_down(Key key) {
    if (PanelFilterButtonsBase::on_key_down(key)) {
        return true;
    }
    if (result().has_selection()) {
        return (key == Key::Left || key == Key::Right) && drop_selection();
    }
    if (is_arrow(key)) {
        move_cursor(key);
        return true;
    }
    return key == Key::Enter && select_number_line();
}

bool PanelFilterT::on_key_up(Key key) {
    if (!is_arrow(key)) {
        return PanelFilterButtonsBase::on_key_up(key);
    }
    os::log() << "BUTTON_UP " << key << " \n";
    // The cell stays current, unlike on a digit's release, so that the timer can still type it.
    on_key_released(key);
    return true;
}

void PanelFilterT::move_cursor(Key arrow) {
    os::log() << "BUTTON_DOWN " << arrow << " \n";
    // One step for each press: repeats of a held arrow end here.
    if (last_key_ != Key::None) {
        return;
    }
    last_key_ = arrow;
    if (const int neighbour = find_neighbour(arrow); neighbour != no_cell) {
        select_cell(neighbour);
    }
}

int PanelFilterT::find_neighbour(Key arrow) const {
    return current_cell_ == no_cell
               ? no_cell
               : find_cell(cells_[current_cell_].place + direction_of(arrow), &Cell::place);
}
