#include "toolkit/controls/control_panel.h"

namespace vestor {

using kerno::Point;

ControlPanel::ControlPanel(Container& container, std::u16string_view id, CreationMode mode,
                           Properties* properties)
    : Control(container, id, mode),
      children_(get_form(), properties != nullptr ? *properties : get_properties(),
                get_string(u"FormTemplate"), CreationMode::FromForm, this) {
    read_background();
    relayout();
    children_.create_controls();
    // The base took on these states before there was a container to pass them to.
    children_.set_visible(is_visible());
    children_.set_enabled(is_enabled());
    children_.set_active(has_focus());
}

void ControlPanel::read_background() {
    background_ = get_picture(u"Background");
    if (!children_.get_section().empty()) {
        background_ = children_.get_form_picture(u"Background", background_);
    }
}

void ControlPanel::refresh_skin() {
    Control::refresh_skin();
    children_.set_section(get_string(u"FormTemplate"));
    children_.refresh_skin();
    read_background();
}

void ControlPanel::set_rect(Point position, Point size) {
    Control::set_rect(position, size);
    children_.set_rect(position, size);
}

void ControlPanel::set_rect_no_layout(Point position, Point size) {
    Control::set_rect(position, size);
    children_.set_rect_fields(position, size);
}

Point ControlPanel::get_min_size() const {
    return kerno::point_max(get_design_size(), children_.get_min_size());
}

void ControlPanel::paint(Canvas& canvas, Point dirty_position, Point dirty_size) {
    background_.draw(canvas, get_position(), get_size());
    children_.paint(canvas, dirty_position, dirty_size);
    Control::paint(canvas, dirty_position, dirty_size);
}

bool ControlPanel::hit_test(Point point) const {
    return children_.hit_test(point) || !background_.hit_test(point, get_position(), get_size());
}

bool ControlPanel::get_gestures(Point point) const { return children_.get_gestures(point); }

void ControlPanel::on_focus_request() {
    get_parent().set_focus(this);
    get_parent().on_focus_request();
}

bool ControlPanel::on_activate() { return children_.on_activate(); }

void ControlPanel::on_focus_gained() {
    invalidate();
    children_.set_active(true);
}

void ControlPanel::on_focus_lost(Control* /*new_focus*/) {
    children_.set_active(false);
    invalidate();
}

void ControlPanel::on_visibility_changed(bool visible) { children_.set_visible(visible); }

void ControlPanel::on_enabled_changed(bool enabled) { children_.set_enabled(enabled); }

void ControlPanel::on_pointer_move(Point point) { children_.on_pointer_move(point); }

void ControlPanel::on_pointer_leave(Control* /*new_hot*/) { children_.on_pointer_leave(); }

void ControlPanel::on_pointer_down(Point point, bool double_click) {
    children_.on_pointer_press(PointerKind::Primary, point, double_click);
}

void ControlPanel::on_pointer_up(Point point, bool double_click) {
    children_.on_pointer_release(PointerKind::Primary, point, double_click);
}

void ControlPanel::on_context_down(Point point, bool double_click) {
    children_.on_pointer_press(PointerKind::Context, point, double_click);
}

void ControlPanel::on_context_up(Point point, bool double_click) {
    children_.on_pointer_release(PointerKind::Context, point, double_click);
}

void ControlPanel::on_alt_pointer_down(Point point, bool double_click) {
    children_.on_pointer_press(PointerKind::Alt, point, double_click);
}

void ControlPanel::on_alt_pointer_up(Point point, bool double_click) {
    children_.on_pointer_release(PointerKind::Alt, point, double_click);
}

bool ControlPanel::on_wheel(Point point, int notches) { return children_.on_wheel(point, notches); }

bool ControlPanel::on_text(std::u16string_view text) { return children_.on_text(text); }

bool ControlPanel::on_key_down(Key key) { return children_.on_key_down(key); }

bool ControlPanel::on_key_up(Key key) { return children_.on_key_up(key); }

void ControlPanel::dispatch_timer(int timer_id) {
    Control::dispatch_timer(timer_id);
    children_.on_timer(timer_id);
}

}  // namespace vestor
