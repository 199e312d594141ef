/*
 * Draws a grid's header and visible rows, and translates pointer positions back into columns and
 * rows. Both directions rest on the same three things: the column offsets of the last layout, the
 * scroll positions and the bounded row and header heights. Pointer handlers first build an event
 * with event_at, then let region_at decide who gets it. The region of a press is remembered until
 * the release, so that drags and releases go to where the press began.
 */
#include "toolkit/controls/grid/grid_painter.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "foundation/os/fatal_error.h"

namespace vestor {
namespace {

constexpr std::int64_t rows_per_notch = 3;

/// Unlike `std::clamp` it stands bounds that cross, as those of a tiny grid do.
int keep_within(std::int64_t value, int low, int high) {
    // The lower bound wins when the two cross: low 20 and high 5 give 20 for every value.
    return static_cast<int>(std::max<std::int64_t>(low, std::min<std::int64_t>(value, high)));
}

GridHeaderEvent header_event(const GridEvent& event) {
    return {event.column, event.offset, event.point, event.flag};
}

}  // namespace

using kerno::Point;

ControlGrid::Painter::Painter(ControlGrid& grid)
    : Control(grid.children(), {}, CreationMode::NoSkin), grid_(grid) {}

// Between reading a skin and the next layout, the bars have whatever range that skin gave them.
int ControlGrid::Painter::first_row() const { return std::max(grid_.get_scroll_position(), 0); }

int ControlGrid::Painter::scroll_x() const {
    return bounded_length(grid_.horizontal_bar().get_scroll_position());
}

Box ControlGrid::Painter::column_box(int column, int y, int height) const {
    // The offsets count from the left of the content, so the scroll position is taken off to get a
    // place in the view.
    return {get_position() + Point{grid_.columns_.left(column) - scroll_x(), y},
            {grid_.columns_.width(column), height}};
}

Box ControlGrid::Painter::cell_rect(int column, int row) const {
    const ColumnOffsets& columns = grid_.columns_;
    const Point size = get_size();
    int x = 0;
    // A column equal to the count passes on to the next branch, where left() gives the right edge
    // of the last column. Before the first layout the count is -1, so column 0 ends up here and no
    // offset is read.
    if (column > columns.count()) {
        x = size.x;
    } else if (column >= 0) {
        x = keep_within(columns.left(column) - scroll_x(), 0, size.x);
    }
    const int width = std::min(columns.has(column) ? columns.width(column) : 0, size.x - x);
    const int top = header_height();
    // The row difference is widened before it is multiplied, so a distant row cannot overflow.
    // With a header of 20, rows of 10 and first row 5, row 7 lies at 40; a row scrolled out above
    // is held right below the header.
    const int y =
        keep_within(top + row_height() * (std::int64_t{row} - first_row()), top, size.y - top);
    return {get_position() + Point{x, y}, {width, row_height()}};
}

void ControlGrid::Painter::paint(Canvas& canvas, Point dirty_position, Point dirty_size) {
    // The offsets date from the last layout. With another number of columns, the loops below would
    // ask the grid for cells it no longer has, or leave some out.
    if (grid_.columns_.count() != grid_.get_column_count()) {
        os::fatal_error(u"ControlGrid::Painter::paint",
                        u"Number of items in grid " + grid_.get_id() +
                            u" had changed, but no refresh was called");
    }
    const ScopedClip clip(canvas, get_position(), get_size());
    for (int column = 0; column < grid_.columns_.count(); ++column) {
        const Box cell = column_box(column, 0, header_height());
        grid_.paint_header_cell(column, canvas, cell.position, cell.size);
    }
    paint_rows(canvas, {dirty_position.y - get_position().y, dirty_size.y});
}

void ControlGrid::Painter::paint_rows(Canvas& canvas, Extent dirty) {
    const int height = row_height();
    // The height is a divisor below, so 0 must not get past here.
    if (height <= 0) {
        return;
    }
    // Rounds down, so that a row which is only partly dirty is painted whole. With a header of 20
    // and rows of 10, a dirty area from 45 skips two rows and starts at y 40.
    const int rows_above_dirty = std::max(dirty.position - header_height(), 0) / height;
    const int bottom = std::min(get_size().y, dirty.position + dirty.size);
    const int rows = grid_.get_row_count();

    // A first row beyond the end is brought to the row count, which leaves the loop nothing to
    // paint.
    int row = keep_within(std::int64_t{first_row()} + rows_above_dirty, 0, rows);
    for (int y = header_height() + rows_above_dirty * height; row < rows && y < bottom;
         ++row, y += height) {
        for (int column = 0; column < grid_.columns_.count(); ++column) {
            const Box cell = column_box(column, y, height);
            grid_.paint_cell(column, row, canvas, cell.position, cell.size,
                             grid_.is_cell_selected(column, row),
                             grid_.is_cell_highlighted(column, row));
        }
    }
}

ControlGrid::Painter::Region ControlGrid::Painter::region_at(Point point) const {
    // Only the height decides the region. A point beside the columns still counts as header or
    // cells, and its event then carries no column.
    const int y = point.y - get_position().y;
    if (y >= 0 && y < header_height()) {
        return Region::Header;
    }
    return y >= 0 && y < get_size().y ? Region::Cells : Region::Outside;
}

int ControlGrid::Painter::column_at(Point point, Point& offset) const {
    const int x = point.x - get_position().x;
    // The sign is tested before scrolling is added; otherwise a point left of the grid, say -5
    // with a scroll of 30, would hit a column that is scrolled out of view.
    const int column = x < 0 ? none : grid_.columns_.column_at(x + scroll_x());
    if (column != none) {
        offset.x = x + scroll_x() - grid_.columns_.left(column);
    }
    return column;
}

int ControlGrid::Painter::row_at(Point point, Point& offset) const {
    const int rows = grid_.get_row_count();
    const int height = row_height();
    if (height <= 0) {
        return rows;
    }
    const int y = point.y - get_position().y - header_height();
    // The point is held within the visible rows, so a drag beyond the edge still finds the nearest
    // one.
    const int from_top = keep_within(y, 0, get_size().y - header_height() - 1) / height;
    if (from_top >= rows - first_row()) {
        return rows;
    }
    // Uses the y that was not held back, so the offset may lie outside the row: a point 7 pixels
    // above the first visible row gives that row and an offset of -7.
    offset.y = y - from_top * height;
    return first_row() + from_top;
}

GridEvent ControlGrid::Painter::event_at(Point point, bool flag) const {
    Point offset;
    const int column = column_at(point, offset);
    const int row = row_at(point, offset);
    return {column, row, offset, point, flag};
}

bool ControlGrid::Painter::is_in_band(const GridEvent& event) const {
    return event.column == 0 && event.offset.x < grid_.get_cell_band_width(event.row);
}

void ControlGrid::Painter::highlight_at(Point point) {
    if (region_at(point) == Region::Cells) {
        const GridEvent event = event_at(point, false);
        grid_.set_highlight(event.column, event.row);
    } else {
        // Moving over the header or out of the grid takes the highlight away.
        grid_.set_highlight(none, none);
    }
}

bool ControlGrid::Painter::get_gestures(Point point) const {
    // The grid's own "Gestures", and not its answer as a panel, which is this one.
    return grid_.Control::get_gestures(point);
}

void ControlGrid::Painter::on_pointer_move(Point point) {
    highlight_at(point);
    // A drag goes on outside the cells for as long as the press lasts, although the highlight is
    // gone by then.
    if (press_region_ == Region::Cells) {
        const GridEvent event = event_at(point, false);
        grid_.on_cell_drag(event.column, event.row, event.offset, point, *this);
    }
}

void ControlGrid::Painter::on_pointer_leave(Control* /*new_hot*/) {
    grid_.set_highlight(none, none);
}

void ControlGrid::Painter::on_pointer_down(Point point, bool double_click) {
    const GridEvent event = event_at(point, double_click);
    if (is_in_band(event)) {
        // A press in the band returns before press_region_ is set. The last release left that at
        // Outside, so no drag, cell release or item click follows.
        grid_.on_cell_band_press(event);
        return;
    }
    press_region_ = region_at(point);
    if (press_region_ == Region::Cells) {
        grid_.on_cell_press(event.column, event.row, event.offset, point, *this);
    }
}

void ControlGrid::Painter::on_pointer_up(Point point, bool double_click) {
    // The press ends first, for a click's handler may run a message loop.
    const Region pressed = std::exchange(press_region_, Region::Outside);
    const Region released = region_at(point);
    const GridEvent event = event_at(point, double_click);
    if (pressed == Region::Header && released == Region::Header) {
        grid_.on_header_click(header_event(event));
    } else if (pressed == Region::Cells) {
        // The release is reported wherever the pointer ends up, as the counterpart of
        // on_cell_press; the click also needs it to end over the cells. Only regions are compared,
        // so the clicked cell is the one under the release.
        grid_.on_cell_release(event.column, event.row, event.offset, point, *this);
        if (released == Region::Cells) {
            grid_.on_item_click(event);
        }
    }
}

void ControlGrid::Painter::on_context_down(Point point, bool double_click) {
    const GridEvent event = event_at(point, double_click);
    if (!is_in_band(event) && region_at(point) == Region::Cells) {
        context_pressed_ = true;
        grid_.on_cell_context_press(event.column, event.row, *this);
    }
}

void ControlGrid::Painter::on_context_up(Point point, bool double_click) {
    if (!std::exchange(context_pressed_, false)) {
        return;
    }
    const GridEvent event = event_at(point, double_click);
    // Pairs with on_cell_context_press. The flag is already cleared, so a handler that brings in
    // further input does not find this press still open.
    grid_.on_cell_context_release(event.column, event.row, *this);
    switch (region_at(point)) {
    case Region::Header: grid_.on_header_action(header_event(event)); break;
    case Region::Cells: grid_.on_item_action(event); break;
    case Region::Outside: break;
    }
}

bool ControlGrid::Painter::on_wheel(Point point, int notches) {
    // Positive notches move towards the first row: 2 of them scroll by -6. The cells then move
    // under a resting pointer, which is why the highlight is looked up again.
    grid_.vertical_bar().scroll_by(-rows_per_notch * notches);
    highlight_at(point);
    return true;
}

}  // namespace vestor
