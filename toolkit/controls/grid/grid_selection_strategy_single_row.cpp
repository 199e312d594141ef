/*
 * Keeps one selected row and moves it in answer to presses, drags, keys and changes to the rows.
 * Each of these ends in select_row, which stores the row, reports a change and scrolls. Pointer
 * input passes through select_if_row first, so a press below the last row, where the row equals
 * the row count, leaves the selection alone.
 */
#include "toolkit/controls/grid/grid_selection_strategy_single_row.h"

namespace vestor {

void GridSelectionStrategySingleRow::select_row(int row) {
    // The new row is stored before the listener hears of it, so queries from there already see it.
    if (std::exchange(selected_row_, row) != row) {
        on_selection_changed();
    }
    // A listener may have changed the rows or the selection by now.
    if (has_selection()) {
        scroll_row_into_view(selected_row_);
    }
}

bool GridSelectionStrategySingleRow::is_cell_selected(int /*column*/, int row) const {
    return row == selected_row_;
}

bool GridSelectionStrategySingleRow::is_cell_highlighted(int /*column*/, int row) const {
    return row == get_highlight_row();
}

std::pair<int, int> GridSelectionStrategySingleRow::get_selected_cell() const {
    return {none, selected_row_};
}

void GridSelectionStrategySingleRow::on_cell_press(int /*column*/, int row, kerno::Point /*offset*/,
                                                   kerno::Point /*point*/, Control& /*sender*/) {
    select_if_row(row);
}

void GridSelectionStrategySingleRow::on_cell_drag(int /*column*/, int row, kerno::Point /*offset*/,
                                                  kerno::Point /*point*/, Control& /*sender*/) {
    select_if_row(row);
}

void GridSelectionStrategySingleRow::on_cell_context_press(int /*column*/, int row,
                                                           Control& /*sender*/) {
    select_if_row(row);
}

bool GridSelectionStrategySingleRow::on_key(Key key, ControlGrid& /*grid*/) {
    const std::optional<int> row = row_after(key);
    if (!row) {
        return false;
    }
    select_row(*row);
    // Drops the pointer's highlight, so that it does not compete with the row chosen by key.
    set_highlight(0, none);
    scroll_row_into_view(selected_row_);
    return true;
}

void GridSelectionStrategySingleRow::on_rows_inserted(int index, int count) {
    // Rows are inserted after the index, so the row at the index itself stays. With index 3 and
    // count 2, a selected row 5 becomes 7.
    if (selected_row_ > index) {
        select_row(selected_row_ + count);
    }
}

void GridSelectionStrategySingleRow::on_rows_removed(int index, int count) {
    // With index 3 and count 2, rows 4 and 5 go: a selected 6 becomes 4, a selected 4 or 5 is
    // cleared, and 3 stays.
    if (selected_row_ > index + count) {
        select_row(selected_row_ - count);
    } else if (selected_row_ > index) {
        select_row(none);
    }
}

void GridSelectionStrategySingleRow::select_if_row(int row) {
    if (is_row(row)) {
        select_row(row);
    }
}

std::optional<int> GridSelectionStrategySingleRow::row_after(Key key) const {
    const int last = get_row_count() - 1;
    if (last < 0) {
        return std::nullopt;
    }
    switch (key) {
    case Key::Up:
    case Key::PageUp:
        if (selected_row_ == 0) {
            return std::nullopt;
        }
        return selected_row_ == none ? 0 : selected_row_ - 1;
    case Key::Down:
    case Key::PageDown:
        if (selected_row_ >= last) {
            return std::nullopt;
        }
        // With nothing selected this is -1 + 1, the first row.
        return selected_row_ + 1;
    case Key::Home: return 0;
    case Key::End: return last;
    default: return std::nullopt;
    }
}

}  // namespace vestor
