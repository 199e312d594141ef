#pragma once

#include <utility>

#include "foundation/kerno/point.h"
#include "toolkit/forms/key.h"

namespace vestor {

class Control;
class ControlGrid;

/// A grid's policy for selecting and highlighting cells. It is a virtual base of `ControlGrid`, so
/// a concrete grid chooses its policy by also inheriting an implementation.
class GridSelectionStrategy {
public:
    /// Stands for "no row" and "no column".
    static constexpr int none = -1;

    virtual ~GridSelectionStrategy() = default;

    virtual int get_row_count() const = 0;
    virtual int get_column_count() const = 0;

    virtual bool is_cell_selected(int column, int row) const = 0;
    /// The column and the row.
    virtual std::pair<int, int> get_selected_cell() const = 0;

    /// The highlight marks the cell under the pointer.
    virtual void set_highlight(int column, int row) = 0;
    virtual bool is_cell_highlighted(int column, int row) const = 0;
    virtual int get_highlight_column() const = 0;
    virtual int get_highlight_row() const = 0;

    /// Input over the cells. Below the last row, `row` is the row count; `offset` is `point`
    /// relative to the cell.
    virtual void on_cell_press(int column, int row, kerno::Point offset, kerno::Point point,
                               Control& sender) = 0;
    virtual void on_cell_drag(int column, int row, kerno::Point offset, kerno::Point point,
                              Control& sender) = 0;
    virtual void on_cell_release(int column, int row, kerno::Point offset, kerno::Point point,
                                 Control& sender) = 0;
    virtual void on_cell_context_press(int column, int row, Control& sender) = 0;
    virtual void on_cell_context_release(int column, int row, Control& sender) = 0;
    /// True when the key was handled.
    virtual bool on_key(Key key, ControlGrid& grid) = 0;

    /// `count` rows came or went right after the row `index`.
    virtual void on_rows_inserted(int /*index*/, int /*count*/) {}
    virtual void on_rows_removed(int /*index*/, int /*count*/) {}

    /// The grid's side, which the strategies call.
    virtual void on_selection_changed() = 0;
    virtual void on_highlight_changed() = 0;
    virtual void scroll_cell_into_view(int column) = 0;
    virtual void scroll_row_into_view(int row) = 0;
};

}  // namespace vestor
