#include "toolkit/controls/control_progress.h"

namespace vestor {

using kerno::Point;

ControlProgress::ControlProgress(Container& container, std::u16string_view id, CreationMode mode)
    : ControlProgressBase(container, id, mode) {
    load_properties();
}

void ControlProgress::refresh_skin() {
    ControlProgressBase::refresh_skin();
    load_properties();
}

void ControlProgress::load_properties() {
    orientation_ = Orientation{get_int(u"Orientation", static_cast<int>(Orientation::LeftToRight))};
    progress_ = get_picture(u"Progress");
    track_size_ = bounded_length(get_int_scaled(u"TrackSize"));
}

bool ControlProgress::has_known_orientation() const {
    return orientation_ >= Orientation::TopToBottom && orientation_ <= Orientation::LeftToRight;
}

bool ControlProgress::is_reversed() const {
    return orientation_ == Orientation::RightToLeft || orientation_ == Orientation::BottomToTop;
}

Axis ControlProgress::axis() const {
    return {orientation_ == Orientation::TopToBottom || orientation_ == Orientation::BottomToTop};
}

double ControlProgress::value_at(Point point) const {
    if (!has_known_orientation() || travel() == 0) {
        return 0.0;
    }
    const Point from_zero_end =
        is_reversed() ? get_position() + get_size() - point : point - get_position();
    const int track_start = axis().along(from_zero_end) - track_size_ / 2;
    return clamp_double(static_cast<double>(track_start) / travel());
}

void ControlProgress::paint(Canvas& canvas, Point dirty_position, Point dirty_size) {
    if (has_known_orientation()) {
        paint_bar(canvas);
    } else {
        background().draw(canvas, get_position(), get_size());
    }
    Control::paint(canvas, dirty_position, dirty_size);
}

void ControlProgress::paint_bar(const Canvas& canvas) const {
    const auto draw = [&](const Picture& picture, const Box& box) {
        picture.draw(canvas, box.position, box.size);
    };
    // The upper picture always grows from the left or the top, so a reversed bar swaps the two.
    draw(is_reversed() ? progress_ : background(), {get_position(), get_size()});
    draw(is_reversed() ? background() : progress_, fill_rect());
    draw(state_track(), track_rect());
}

Box ControlProgress::fill_rect() const {
    const double share = is_reversed() ? 1.0 - get_value() : get_value();
    return axis().slice({get_position(), get_size()},
                        {axis().along(get_position()), static_cast<int>(travel() * share)});
}

Box ControlProgress::track_rect() const {
    const Box fill = fill_rect();
    return axis().slice(fill, {axis().along(fill.position + fill.size), track_size_});
}

}  // namespace vestor
