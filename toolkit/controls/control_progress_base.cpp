#include "toolkit/controls/control_progress_base.h"

namespace vestor {

ControlProgressBase::ControlProgressBase(Container& container, std::u16string_view id,
                                         CreationMode mode)
    : Control(container, id, mode) {
    load_properties();
}

void ControlProgressBase::refresh_skin() {
    Control::refresh_skin();
    load_properties();
}

void ControlProgressBase::load_properties() {
    background_ = get_picture(u"Background");
    track_ = get_picture(u"Track");
    track_disabled_ = get_picture(u"TrackDisabled");
}

void ControlProgressBase::set_value(double value) {
    value = clamp_double(value);
    if (value == value_) {
        return;
    }
    value_ = value;
    invalidate();
    notify_value_changed();
}

void ControlProgressBase::on_pointer_down(kerno::Point point, bool double_click) {
    if (!double_click) {
        dragging_ = true;
        notify_value_drag(value_at(point));
    }
}

void ControlProgressBase::on_pointer_move(kerno::Point point) {
    if (dragging_) {
        notify_value_drag(value_at(point));
    }
}

void ControlProgressBase::on_pointer_up(kerno::Point /*point*/, bool /*double_click*/) {
    dragging_ = false;
}

}  // namespace vestor
