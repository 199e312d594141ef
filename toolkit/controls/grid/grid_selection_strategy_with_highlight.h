#pragma once

#include "toolkit/controls/grid/grid_selection_strategy.h"

namespace vestor {

/// The part of a strategy that remembers the highlighted cell.
class GridSelectionStrategyWithHighlight : public virtual GridSelectionStrategy {
public:
    void set_highlight(int column, int row) override;
    int get_highlight_column() const override { return highlight_column_; }
    int get_highlight_row() const override { return highlight_row_; }

private:
    int highlight_row_ = none;
    int highlight_column_ = none;
};

}  // namespace vestor
