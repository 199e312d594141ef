#include "toolkit/controls/control_grid.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/kerno/stopwatch.h"
#include "foundation/os/log.h"
#include "toolkit/controls/grid/grid_painter.h"

namespace vestor {
namespace {

constexpr int default_row_height = 40;
constexpr double long_press_seconds = 0.5;
/// Without a selected column or row, an action is placed this fraction into the cells.
constexpr int unselected_place_divisor = 5;

}  // namespace

using kerno::Point;

ControlGrid::ControlGrid(Container& container, std::u16string_view id, CreationMode mode)
    : ControlPanelAutoScroll(container, id, mode), painter_(std::make_unique<Painter>(*this)) {
    load_properties();
}

ControlGrid::~ControlGrid() = default;

void ControlGrid::refresh_skin() {
    ControlPanelAutoScroll::refresh_skin();
    load_properties();
}

void ControlGrid::load_properties() {
    row_height_ = get_int_scaled(u"ItemHeight", default_row_height);
    item_normal_.load(*this, u"ItemNormal");
    item_selection_.load(*this, u"ItemSelection", &item_normal_);
    item_highlight_.load(*this, u"ItemHighlight", &item_normal_);
    item_selection_highlight_.load(*this, u"ItemSelectionHighlight", &item_selection_);
    header_normal_.load(*this, u"HeaderNormal", &item_normal_);
    normal_ = get_picture(u"Normal");
    highlighted_ = get_picture(u"Highlighted", normal_);
    disabled_ = get_picture(u"Disabled", normal_);
}

void ControlGrid::set_item_font(const Font& font) {
    for (Look* look :
         {&item_normal_, &item_selection_, &item_highlight_, &item_selection_highlight_}) {
        look->font = font;
    }
}

const Look& ControlGrid::get_item_look(bool selected, bool highlighted, int /*column*/,
                                       int /*row*/) const {
    return get_state_look(selected, highlighted);
}

const Look& ControlGrid::get_state_look(bool selected, bool highlighted) const {
    if (selected) {
        return highlighted ? item_selection_highlight_ : item_selection_;
    }
    return highlighted ? item_highlight_ : item_normal_;
}

void ControlGrid::refresh() {
    const kerno::Stopwatch stopwatch;
    relayout();
    invalidate();
    os::log() << "ControlGrid::refresh() = " << stopwatch.elapsed();
}

void ControlGrid::set_rect(Point position, Point size) {
    set_rect_no_layout(position, size);

    const int rows = get_row_count();
    const int row_height = painter_->row_height();
    const int header_height = painter_->header_height();
    std::vector<int> widths(std::max(get_column_count(), 0));
    for (int column = 0; int& width : widths) {
        width = get_column_width(column++);
    }

    layout_client(*painter_, {ColumnOffsets::fixed_width(widths),
                              bounded_length(header_height + std::int64_t{row_height} * rows)});
    const Point client = painter_->get_size();
    columns_.distribute(widths, client.x);
    if (row_height > 0) {
        vertical_bar().set_range(0, rows);
        vertical_bar().set_page((client.y - header_height) / row_height);
        horizontal_bar().set_range(0, columns_.left(columns_.count()));
        horizontal_bar().set_page(client.x);
    }
    place_scroll_bars();
}

void ControlGrid::scroll_pages(int count) {
    vertical_bar().scroll_by(std::int64_t{count} * vertical_bar().get_page());
}

void ControlGrid::scroll_row_into_view(int row) {
    // Where not even one row fits, the row must still be the one that shows.
    const int page = std::max(vertical_bar().get_page(), 1);
    const std::int64_t from_top = std::int64_t{row} - get_scroll_position();
    if (from_top < 0) {
        vertical_bar().scroll_by(from_top);
    } else if (from_top >= page) {
        vertical_bar().scroll_by(from_top - page + 1);
    }
}

void ControlGrid::scroll_cell_into_view(int column) {
    if (!columns_.has(column)) {
        return;
    }
    const int right_edge_shows = columns_.left(column + 1) - painter_->get_size().x;
    const int position = std::max(horizontal_bar().get_scroll_position(), right_edge_shows);
    horizontal_bar().set_position(std::min(position, columns_.left(column)));
}

void ControlGrid::on_scroll(Control& sender) {
    if (&sender == &vertical_bar() || &sender == &horizontal_bar()) {
        invalidate();
    }
}

const Picture& ControlGrid::state_background() const {
    if (!is_enabled()) {
        return disabled_;
    }
    return is_hot() ? highlighted_ : normal_;
}

void ControlGrid::paint(Canvas& canvas, Point dirty_position, Point dirty_size) {
    state_background().draw(canvas, get_position(), get_size());
    ControlPanelAutoScroll::paint(canvas, dirty_position, dirty_size);
}

bool ControlGrid::hit_test(Point point) const {
    return ControlPanelAutoScroll::hit_test(point) ||
           !state_background().hit_test(point, get_position(), get_size());
}

void ControlGrid::on_focus_lost(Control* /*new_focus*/) { invalidate(); }

void ControlGrid::on_selection_changed() {
    invalidate();
    on_selection_changed(*this);
}

bool ControlGrid::on_key_down(Key key) {
    if (key == action_key()) {
        if (!long_press_timer_.is_running()) {
            long_press_timer_.start(long_press_seconds);
        }
        return false;
    }
    if (key == Key::ContextMenu) {
        raise_selection_action();
        return true;
    }
    if (!on_key(key, *this)) {
        return false;
    }
    refresh();
    return true;
}

bool ControlGrid::on_key_up(Key key) {
    if (key == action_key()) {
        long_press_timer_.stop();
    }
    return false;
}

void ControlGrid::on_timer(kerno::Timer& /*timer*/) { raise_selection_action(); }

void ControlGrid::raise_selection_action() {
    const auto [column, row] = get_selected_cell();
    Box cell = painter_->cell_rect(column, row);
    const Point origin = painter_->get_position();
    const Point client = painter_->get_size();
    if (column == none) {
        cell.position.x = origin.x + client.x / unselected_place_divisor;
    }
    if (row == none) {
        cell.position.y = origin.y + client.y / unselected_place_divisor;
    }
    const Point offset = cell.size.divide(2.0);
    on_item_action(GridEvent{column, row, offset, cell.position + offset, false});
}

}  // namespace vestor
