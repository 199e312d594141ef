/*
 * Remembers the highlighted cell and calls on_highlight_changed after storing a different one, so
 * repeated calls raise nothing.
 */
#include "toolkit/controls/grid/grid_selection_strategy_with_highlight.h"

namespace vestor {

void GridSelectionStrategyWithHighlight::set_highlight(int column, int row) {
    if (column == highlight_column_ && row == highlight_row_) {
        return;
    }
    highlight_column_ = column;
    highlight_row_ = row;
    on_highlight_changed();
}

}  // namespace vestor
