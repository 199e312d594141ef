#include "toolkit/controls/edit/edit_painter.h"

#include <algorithm>

#include "foundation/kerno/characters.h"
#include "toolkit/controls/control_edit.h"

namespace vestor {
namespace {

constexpr int caret_width = 1;
constexpr Axis horizontal{};

}  // namespace

using kerno::Point;

void EditPainter::load_properties() {
    border_min_ = edit_.get_point(u"BorderMin");
    border_max_ = edit_.get_point(u"BorderMax", border_min_);
    normal_.load(edit_, u"Normal");
    disabled_.load(edit_, u"Disabled", &normal_);
    readonly_.load(edit_, u"Readonly", &disabled_);
    highlighted_ = edit_.get_picture(u"Highlighted", normal_.picture);
    selection_ = edit_.get_picture(u"Selection");
    selection_color_ = edit_.get_color(u"Selection", normal_.color);

    const std::u16string mask = edit_.get_string(u"PasswordChar");
    password_character_ = mask.substr(0, kerno::next_character_boundary(mask, 0));
}

const Look& EditPainter::state_look() const {
    if (edit_.is_readonly()) {
        return readonly_;
    }
    return edit_.is_enabled() ? normal_ : disabled_;
}

const Picture& EditPainter::state_picture() const {
    const Look& look = state_look();
    return &look == &normal_ && edit_.is_hot() ? highlighted_ : look.picture;
}

Box EditPainter::text_area() const {
    return Box{edit_.get_position(), edit_.get_size()}.inset(border_min_, border_max_);
}

std::u16string EditPainter::displayed(std::u16string_view text) const {
    if (!is_password()) {
        return std::u16string(text);
    }
    std::u16string masked;
    for (std::size_t i = 0; i < text.size(); i = kerno::next_character_boundary(text, i)) {
        masked += password_character_;
    }
    return masked;
}

int EditPainter::width_before(std::size_t position) const {
    const std::u16string_view prefix = std::u16string_view(text_.text()).substr(0, position);
    return bounded_length(state_look().font.get_text_size(displayed(prefix)).x);
}

bool EditPainter::hit_test(Point point) const {
    return !state_picture().hit_test(point, edit_.get_position(), edit_.get_size());
}

std::size_t EditPainter::char_index_at(Point point) const {
    const int x = point.x - text_area().position.x - scroll_offset_;
    // Bisects for the first character whose middle lies right of the point.
    std::size_t first = 0;
    std::size_t last = text_.length();
    while (first < last) {
        const std::size_t start = kerno::character_boundary(text_.text(), (first + last) / 2);
        const std::size_t end = kerno::next_character_boundary(text_.text(), start);
        if (x < (width_before(start) + width_before(end)) / 2) {
            last = start;
        } else {
            first = end;
        }
    }
    return first;
}

Point EditPainter::caret_point() const {
    const Box area = text_area();
    return area.position + Point{scroll_offset_ + width_before(text_.caret()), area.size.y / 2};
}

void EditPainter::paint(const Canvas& canvas, bool show_caret) {
    state_picture().draw(canvas, edit_.get_position(), edit_.get_size());
    scroll_to_caret();
    paint_selection(canvas, show_caret);
    paint_text(canvas);
}

void EditPainter::scroll_to_caret() {
    const int room = text_area().size.x - caret_width;
    const int caret = width_before(text_.caret());
    const int without_gap_at_end = std::max(scroll_offset_, room - width_before(text_.length()));
    const int with_caret_in_view = std::min(std::max(without_gap_at_end, -caret), room - caret);
    scroll_offset_ = std::min(with_caret_in_view, 0);
}

void EditPainter::paint_selection(const Canvas& canvas, bool show_caret) const {
    int left = scroll_offset_ + width_before(text_.selection_start());
    int right = scroll_offset_ + width_before(text_.selection_end());
    if (show_caret) {
        // The caret blinks as a notch in the band's left end, or as an addition to its right one.
        (text_.caret() < text_.anchor() ? left : right) += caret_width;
    }
    const Box area = text_area();
    left = std::max(left, 0);
    right = std::min(right, area.size.x);
    const Box band = horizontal.slice(area, {area.position.x + left, right - left});
    selection_.draw(canvas, band.position, band.size);
}

void EditPainter::paint_text(const Canvas& canvas) const {
    const int width = text_area().size.x;
    const int start = scroll_offset_ + width_before(text_.selection_start());
    const int end = scroll_offset_ + width_before(text_.selection_end());
    const Color color = state_look().color;

    // Every run is aligned towards the caret, the one place that is known to be in view.
    draw_run(canvas, text_.before_selection(), color, 0, start, HAlignment::Right);
    if (text_.anchor() < text_.caret()) {
        draw_run(canvas, text_.selected(), selection_color_, 0, end, HAlignment::Right);
    } else {
        draw_run(canvas, text_.selected(), selection_color_, start, width, HAlignment::Left);
    }
    draw_run(canvas, text_.after_selection(), color, end, width, HAlignment::Left);
}

void EditPainter::draw_run(const Canvas& canvas, std::u16string_view text, Color color, int left,
                           int right, HAlignment alignment) const {
    if (text.empty() || right <= left) {
        return;
    }
    const Box area = text_area();
    const Box box = horizontal.slice(area, {area.position.x + left, right - left});
    state_look().font.draw_text(canvas, color, displayed(text), box.position, box.size, alignment,
                                VAlignment::Center);
}

}  // namespace vestor
