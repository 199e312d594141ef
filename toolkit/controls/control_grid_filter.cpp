#include "toolkit/controls/control_grid_filter.h"

#include <algorithm>
#include <utility>

#include "foundation/kerno/characters.h"

namespace vestor {
namespace {

using kerno::Point;

/// A stretch of a cell's text that is drawn in one look.
struct Segment {
    int start;
    int end;
    const Look& look;
    bool is_match;
};

void draw_match_picture(const Canvas& canvas, const Segment& segment, const Box& box) {
    if (segment.is_match) {
        segment.look.picture.draw(canvas, box.position + Point{-1, 1}, box.size + Point{2, -2});
    }
}

/// Draws the segment as a text of its own at the left of `room`, and returns how wide it is.
int draw_segment(const Canvas& canvas, std::u16string_view text, const Segment& segment,
                 const Box& room) {
    const Look& look = segment.look;
    text = text.substr(segment.start, segment.end - segment.start);
    const int width = text.empty() ? 0 : bounded_length(look.font.get_text_size(text).x);
    if (width == 0) {
        return 0;
    }
    const Box box{room.position, {width, room.size.y}};
    draw_match_picture(canvas, segment, box);
    look.font.draw_text(canvas, look.color, text, box.position, box.size, HAlignment::Left,
                        VAlignment::Center);
    return width;
}

/// Draws the segment as a window on the whole text in `font`, since the order and the joined shapes
/// of right-to-left letters depend on their neighbours.
void draw_segment_in_place(const Canvas& canvas, std::u16string_view text, const Segment& segment,
                           const Font& font, const Box& cell) {
    for (const TextSpan& span : font.get_text_spans(text, segment.start, segment.end)) {
        const Box box{cell.position + Point{span.left, 0}, {span.right - span.left, cell.size.y}};
        draw_match_picture(canvas, segment, box);
        const ScopedClip clip(canvas, box.position, box.size);
        font.draw_text(canvas, segment.look.color, text, cell.position, {span.right, cell.size.y},
                       HAlignment::Left, VAlignment::Center);
    }
}

std::u16string cut_to_width(std::u16string text, const Font& font, int width) {
    if (font.get_text_size(text).x <= width) {
        return text;
    }
    // The second ellipsis is slack for matches in a wider font.
    return font.cut_with_ellipsis(text, width - 2 * bounded_length(font.get_text_size(ellipsis).x));
}

}  // namespace

ControlGridFilter::ControlGridFilter(Container& container, std::u16string_view id,
                                     CreationMode mode)
    : ControlGrid(container, id, mode) {
    load_match_looks();
    refresh();
}

void ControlGridFilter::refresh_skin() {
    ControlGrid::refresh_skin();
    load_match_looks();
}

void ControlGridFilter::load_match_looks() {
    item_filtered_.load(*this, u"ItemFiltered", &get_state_look(false, false));
    item_selection_filtered_.load(*this, u"ItemSelectionFiltered", &item_filtered_);
}

void ControlGridFilter::set_item_font(const Font& font) {
    ControlGrid::set_item_font(font);
    item_filtered_.font = font;
    item_selection_filtered_.font = font;
}

void ControlGridFilter::set_filter(const Filter* filter) {
    if (std::exchange(filter_, filter) != filter) {
        refresh();
    }
}

int ControlGridFilter::get_row_count() const {
    return filter_ != nullptr ? filter_->get_row_count() : 0;
}

int ControlGridFilter::get_column_count() const {
    return filter_ != nullptr ? filter_->get_column_count() : 1;
}

void ControlGridFilter::paint_cell(int column, int row, Canvas& canvas, Point position, Point size,
                                   bool selected, bool highlighted) {
    if (filter_ == nullptr) {
        return;
    }
    const Look& look = get_item_look(selected, highlighted, column, row);
    const Look& match_look = selected ? item_selection_filtered_ : item_filtered_;
    look.picture.draw(canvas, position, size);

    Ranges ranges;
    const std::u16string text =
        cut_to_width(filter_->get_text(column, row, ranges), look.font, size.x);
    const int length = static_cast<int>(text.size());
    const bool in_place = std::ranges::any_of(text, kerno::is_right_to_left);

    int drawn = 0;
    const auto draw_up_to = [&](int end, bool is_match) {
        const Segment segment{std::exchange(drawn, end), end, is_match ? match_look : look,
                              is_match};
        if (in_place) {
            draw_segment_in_place(canvas, text, segment, look.font, {position, size});
        } else {
            const int width = draw_segment(canvas, text, segment, {position, size});
            position.x = bounded_length(position.x + width);
        }
    };
    for (const Range& range : merge_ranges(std::move(ranges), length)) {
        draw_up_to(range.start, false);
        draw_up_to(range.end, true);
    }
    draw_up_to(length, false);
}

bool ControlGridFilter::on_key_down(Key key) {
    if (!has_selection()) {
        return on_key_without_selection(key);
    }
    if (key == Key::Left) {
        select_row(none);
        return true;
    }
    return ControlGrid::on_key_down(key);
}

bool ControlGridFilter::on_key_without_selection(Key key) {
    switch (key) {
    case Key::Right:
    case Key::Enter: select_row(get_scroll_position()); return true;
    case Key::Up: scroll_pages(-1); return true;
    case Key::Down: scroll_pages(1); return true;
    default: return ControlGrid::on_key_down(key);
    }
}

}  // namespace vestor
