#pragma once

#include "toolkit/controls/control_grid.h"
#include "toolkit/controls/geometry.h"

namespace vestor {

/// The child that covers a grid's client area. It paints the visible cells, and turns the pointer's
/// input into the events of cells and headers.
class ControlGrid::Painter final : public Control {
public:
    explicit Painter(ControlGrid& grid);

    /// The grid's, within the bounds of a length.
    int row_height() const { return bounded_length(grid_.get_row_height(0)); }
    int header_height() const { return bounded_length(grid_.get_header_height()); }
    /// Where the cell shows, or the nearest place that does.
    Box cell_rect(int column, int row) const;

    void paint(Canvas& canvas, kerno::Point dirty_position, kerno::Point dirty_size) override;
    bool get_gestures(kerno::Point point) const override;
    void on_pointer_move(kerno::Point point) override;
    void on_pointer_leave(Control* new_hot) override;
    void on_pointer_down(kerno::Point point, bool double_click) override;
    void on_pointer_up(kerno::Point point, bool double_click) override;
    void on_context_down(kerno::Point point, bool double_click) override;
    void on_context_up(kerno::Point point, bool double_click) override;
    bool on_wheel(kerno::Point point, int notches) override;

private:
    enum class Region { Header, Cells, Outside };

    int first_row() const;
    int scroll_x() const;
    /// The part of the band from `y`, `height` high, that the column covers.
    Box column_box(int column, int y, int height) const;
    void paint_rows(Canvas& canvas, Extent dirty);

    Region region_at(kerno::Point point) const;
    int column_at(kerno::Point point, kerno::Point& offset) const;
    /// The nearest row that shows; the row count where there is none.
    int row_at(kerno::Point point, kerno::Point& offset) const;
    GridEvent event_at(kerno::Point point, bool flag) const;
    bool is_in_band(const GridEvent& event) const;
    void highlight_at(kerno::Point point);

    ControlGrid& grid_;
    Region press_region_ = Region::Outside;
    bool context_pressed_ = false;
};

}  // namespace vestor
