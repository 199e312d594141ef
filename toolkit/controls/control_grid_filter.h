#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls/control_grid.h"
#include "toolkit/controls/grid/grid_selection_strategy_single_row.h"
#include "toolkit/controls/grid/match_range.h"

namespace vestor {

/// A grid of texts from a row source, with the stretches that the source matched in a look of their
/// own; in a text with right-to-left letters they keep the row's font. One row can be selected.
class ControlGridFilter : public ControlGrid, public GridSelectionStrategySingleRow {
public:
    using Range = MatchRange;
    using Ranges = std::vector<Range>;

    /// The row source. Its owner calls the grid's `refresh` whenever a count changes.
    class Filter {
    public:
        virtual ~Filter() = default;

        /// Appends the cell's matches to `ranges`, in any order; they may overlap.
        virtual std::u16string get_text(int column, int row, Ranges& ranges) const = 0;
        virtual int get_row_count() const = 0;
        virtual int get_column_count() const = 0;
    };

    ControlGridFilter(Container& container, std::u16string_view id, CreationMode mode);

    /// The filter must live while it is set. Null empties the grid.
    void set_filter(const Filter* filter);

    int get_row_count() const override;
    int get_column_count() const override;

    /// Left drops a selection. Without one, Right and Enter select the first visible row, and Up
    /// and Down turn the page.
    bool on_key_down(Key key) override;
    void refresh_skin() override;

protected:
    void paint_cell(int column, int row, Canvas& canvas, kerno::Point position, kerno::Point size,
                    bool selected, bool highlighted) override;
    void set_item_font(const Font& font) override;

private:
    void load_match_looks();
    bool on_key_without_selection(Key key);

    const Filter* filter_ = nullptr;
    Look item_filtered_;
    Look item_selection_filtered_;
};

}  // namespace vestor
