#pragma once

#include <optional>
#include <utility>

#include "toolkit/controls/grid/grid_selection_strategy_with_highlight.h"

namespace vestor {

/// Selects and highlights whole rows, one at a time.
class GridSelectionStrategySingleRow : public GridSelectionStrategyWithHighlight {
public:
    /// `none`, or a row that may have gone since it was selected.
    int selected_row() const { return selected_row_; }
    /// Whether the selected row is one of the grid's present rows.
    bool has_selection() const { return is_row(selected_row_); }
    /// Scrolls the row into view even when it is already selected. `none` clears the selection.
    void select_row(int row);

    bool is_cell_selected(int column, int row) const override;
    bool is_cell_highlighted(int column, int row) const override;
    /// The column is always `none`.
    std::pair<int, int> get_selected_cell() const override;

    void on_cell_press(int column, int row, kerno::Point offset, kerno::Point point,
                       Control& sender) override;
    void on_cell_drag(int column, int row, kerno::Point offset, kerno::Point point,
                      Control& sender) override;
    void on_cell_release(int, int, kerno::Point, kerno::Point, Control&) override {}
    void on_cell_context_press(int column, int row, Control& sender) override;
    void on_cell_context_release(int, int, Control&) override {}
    /// Up, Down, PageUp and PageDown move by one row, Home and End to the ends. A step beyond an
    /// end is not handled.
    bool on_key(Key key, ControlGrid& grid) override;

    void on_rows_inserted(int index, int count) override;
    void on_rows_removed(int index, int count) override;

private:
    bool is_row(int row) const { return row >= 0 && row < get_row_count(); }
    void select_if_row(int row);
    std::optional<int> row_after(Key key) const;

    int selected_row_ = none;
};

}  // namespace vestor
