#include "toolkit/controls/control_frame.h"

#include <algorithm>

#include "toolkit/controls/alignment_names.h"
#include "toolkit/controls/line_wrapping.h"

namespace vestor {

using kerno::Point;

ControlFrame::ControlFrame(Container& container, std::u16string_view id, CreationMode mode)
    : Control(container, id, mode) {
    Control::set_want_focus(false);
    load_properties();
}

void ControlFrame::refresh_skin() {
    Control::refresh_skin();
    load_properties();
}

void ControlFrame::load_properties() {
    border_min_ = get_point(u"BorderMin");
    border_max_ = get_point(u"BorderMax", border_min_);
    h_alignment_ = parse_h_alignment(get_string(u"HAlignment"));
    v_alignment_ = parse_v_alignment(get_string(u"VAlignment"));
    look_.picture = get_picture(u"Normal", look_.picture);
    look_.font = get_font(u"Normal");
    look_.color = get_color(u"Normal", look_.color);
    text_ = get_string(u"Text", text_);
    wrap_ = get_bool(u"Wrap");
    auto_size_ = get_bool(u"AutoSize");
    ellipsis_ = get_bool(u"Ellipsis");
    layout_lines(text_);
}

void ControlFrame::set_text(std::u16string_view text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    layout_lines(text_);
    invalidate();
}

void ControlFrame::layout_lines(std::u16string_view text) {
    if (wrap_) {
        lines_ = wrap_lines(text, line_marker, [this](std::u16string_view line) {
            return look_.font.get_text_size(line).x > text_area().size.x;
        });
    } else {
        lines_.assign(1, std::u16string(text));
    }
    content_size_ = border_min_ + border_max_ + (auto_size_ ? measure_lines() : Point{});
}

Point ControlFrame::measure_lines() const {
    Point total;
    for (const std::u16string& line : lines_) {
        const Point size = look_.font.get_text_size(line);
        total = {std::max(total.x, bounded_length(size.x)),
                 bounded_length(std::int64_t{total.y} + size.y)};
    }
    return total;
}

Point ControlFrame::get_min_size() const {
    return kerno::point_max(Control::get_min_size(), content_size_);
}

Box ControlFrame::text_area() const {
    return Box{get_position(), get_size()}.inset(border_min_, border_max_);
}

void ControlFrame::paint(Canvas& canvas, Point dirty_position, Point dirty_size) {
    look_.picture.draw(canvas, get_position(), get_size());
    if (lines_.size() == 1) {
        paint_single_line(canvas);
    } else {
        paint_block(canvas);
    }
    Control::paint(canvas, dirty_position, dirty_size);
}

void ControlFrame::paint_single_line(const Canvas& canvas) const {
    Box area = text_area();
    if (v_alignment_ == VAlignment::Center) {
        // A centred line may reach into the borders before it is clipped.
        const Point reach{0, -std::min(border_min_.y, border_max_.y)};
        area = area.inset(reach, reach);
    }
    draw_line(canvas, lines_.front(), area, v_alignment_);
}

int ControlFrame::block_top() const {
    const Box area = text_area();
    if (v_alignment_ == VAlignment::Top) {
        return area.position.y;
    }
    const int height = measure_lines().y;
    if (v_alignment_ == VAlignment::Bottom) {
        return area.position.y + area.size.y - height;
    }
    return area.position.y + std::max(0, (get_size().y - height) / 2);
}

void ControlFrame::paint_block(const Canvas& canvas) const {
    const ScopedClip clip(canvas, get_position(), get_size());
    const Box area = text_area();
    const int bottom = area.position.y + area.size.y;
    int top = block_top();
    for (const std::u16string& line : lines_) {
        const int height = bounded_length(look_.font.get_text_size(line).y);
        if (height > bottom - top) {
            look_.font.draw_text(canvas, look_.color, ellipsis, {area.position.x, bottom - height},
                                 {area.size.x, height}, h_alignment_, VAlignment::Top);
            return;
        }
        draw_line(canvas, line, {{area.position.x, top}, {area.size.x, bottom - top}},
                  VAlignment::Top);
        top += height;
    }
}

void ControlFrame::draw_line(const Canvas& canvas, std::u16string_view line, const Box& box,
                             VAlignment v_alignment) const {
    const auto draw = ellipsis_ ? &Font::draw_text_ellipsis : &Font::draw_text;
    (look_.font.*draw)(canvas, look_.color, line, box.position, box.size, h_alignment_,
                       v_alignment);
}

}  // namespace vestor
