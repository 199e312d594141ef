#include "toolkit/controls/control_scroll_bar.h"

#include <algorithm>

namespace vestor {
namespace {

constexpr int line_step = 1;
constexpr double repeat_period = 0.1;
constexpr int repeat_delay_ticks = 5;

}  // namespace

using kerno::Point;

ControlScrollBar::ControlScrollBar(Container& container, std::u16string_view id, CreationMode mode)
    : ControlPanel(container, id, mode) {
    load_properties();
}

void ControlScrollBar::refresh_skin() {
    ControlPanel::refresh_skin();
    load_properties();
}

void ControlScrollBar::load_properties() {
    axis_.vertical = get_bool(u"Vertical");
    min_part_length_ = bounded_length(get_int_scaled(u"MinButtonSize"));
    max_part_length_ = bounded_length(get_int_scaled(u"MaxButtonSize"));
    min_ = get_int(u"Min", min_);
    max_ = get_int(u"Max", max_);
    page_ = get_int(u"Page", page_);
    update_position(position_, true);
}

void ControlScrollBar::set_range(int min, int max) {
    if (min == min_ && max == max_) {
        return;
    }
    min_ = min;
    max_ = max;
    update_position(position_, true);
    invalidate();
}

void ControlScrollBar::set_page(int page) {
    if (page != page_) {
        page_ = page;
        update_position(position_, true);
    }
}

void ControlScrollBar::update_position(std::int64_t wanted, bool force_layout) {
    max_ = std::max(max_, min_);
    page_ = static_cast<int>(std::clamp<std::int64_t>(page_, 0, span()));
    const int position = static_cast<int>(std::clamp<std::int64_t>(wanted, min_, max_ - page_));
    const bool moved = position != position_;
    if (moved) {
        position_ = position;
        notify_scroll();
    }
    if (moved || force_layout) {
        relayout();
    }
}

void ControlScrollBar::set_rect(Point position, Point size) {
    ControlPanel::set_rect(position, size);
    if (axis_.along(size) > 0) {
        place_parts();
        return;
    }
    for (Button* part : {&min_part_, &max_part_, &first_space_, &track_, &second_space_}) {
        part->set_rect({}, {});
    }
}

void ControlScrollBar::place_parts() {
    const auto values = static_cast<double>(span());
    const double before = span() == 0 ? 0.0 : (static_cast<double>(position_) - min_) / values;
    const double shown = span() == 0 ? 1.0 : page_ / values;
    const int travel = std::max(get_free_travel(), 0);

    const Box box{get_position(), get_size()};
    const Extent bar = axis_.along(box);
    const int travel_start = bar.position + min_part_length_;
    const int travel_end = bar.position + bar.size - max_part_length_;
    const int track_start = static_cast<int>(travel_start + travel * before);
    const int track_end = travel_end - static_cast<int>(travel * (1.0 - before - shown));

    const auto place = [&](Button& part, int from, int to) {
        const Box slice = axis_.slice(box, {from, to - from});
        part.set_rect(slice.position, slice.size);
    };
    place(min_part_, bar.position, travel_start);
    place(max_part_, travel_end, bar.position + bar.size);
    place(first_space_, travel_start, track_start);
    place(track_, track_start, track_end);
    place(second_space_, track_end, travel_end);
}

int ControlScrollBar::get_free_travel() const {
    const Point track_borders = track_.get_looks().normal.picture.get_border_size();
    return axis_.along(get_size() - track_borders) - min_part_length_ - max_part_length_;
}

void ControlScrollBar::step(const Button& part) {
    if (&part == &min_part_) {
        scroll_by(-line_step);
    } else if (&part == &max_part_) {
        scroll_by(line_step);
    } else if (&part == &first_space_) {
        scroll_by(-page_);
    } else if (&part == &second_space_) {
        scroll_by(page_);
    }
}

void ControlScrollBar::drag_track(const Button& part, Point top_left) {
    if (&part != &track_) {
        return;
    }
    const int travel = get_free_travel();
    const double moved = axis_.along(top_left - get_position()) - min_part_length_;
    const double ratio = travel == 0 ? 0.0 : std::clamp(moved / travel, 0.0, 1.0);
    update_position(min_ + static_cast<std::int64_t>(static_cast<double>(span()) * ratio), false);
}

ControlScrollBar::Button::Button(ControlScrollBar& bar, std::u16string_view kind_property)
    : ControlButton(bar.children(), bar.get_string(kind_property), CreationMode::FromKind),
      bar_(bar) {
    set_want_focus(false);
}

void ControlScrollBar::Button::on_pointer_down(Point point, bool double_click) {
    ticks_before_repeat_ = repeat_delay_ticks;
    start_timer(repeat_period);
    grab_offset_ = point - get_position();
    bar_.step(*this);
    ControlButton::on_pointer_down(point, double_click);
}

void ControlScrollBar::Button::on_pointer_move(Point point) {
    ControlButton::on_pointer_move(point);
    if (is_pressed()) {
        bar_.drag_track(*this, point - grab_offset_);
    }
}

void ControlScrollBar::Button::on_pointer_up(Point point, bool double_click) {
    stop_timer();
    ControlButton::on_pointer_up(point, double_click);
}

void ControlScrollBar::Button::on_timer() {
    if (!is_pressed()) {
        return;
    }
    if (ticks_before_repeat_ > 0) {
        --ticks_before_repeat_;
    } else if (is_enabled()) {
        bar_.step(*this);
    }
}

}  // namespace vestor
