#include "toolkit/controls/control_button_base.h"

#include "toolkit/controls/alignment_names.h"
#include "toolkit/controls/button_impl/control_button_impl.h"

namespace vestor {

using kerno::Point;

ControlButtonBase::ControlButtonBase(Container& container, std::u16string_view id,
                                     CreationMode mode)
    : Control(container, id, mode), impl_(std::make_unique<ControlButtonImpl>(*this, on_form)) {
    load_properties();
}

ControlButtonBase::~ControlButtonBase() = default;

void ControlButtonBase::load_properties() {
    border_min_ = get_point(u"BorderMin");
    border_max_ = get_point(u"BorderMax", border_min_);
    looks_.load(*this, u"");
    text_ = get_string(u"Text", text_);
    h_alignment_ = parse_h_alignment(get_string(u"HAlignment"));
    v_alignment_ = parse_v_alignment(get_string(u"VAlignment"));
    action_ = button_action_names.find(get_string(u"Action")).value_or(action_);
}

void ControlButtonBase::refresh_skin() {
    Control::refresh_skin();
    load_properties();
}

void ControlButtonBase::replace_impl(
    const std::function<std::unique_ptr<ControlButtonImpl>()>& create) {
    impl_ = std::make_unique<ControlButtonImpl>(*this, off_form);
    impl_ = create();
    // Passes the focus on if the new part cannot hold it.
    set_want_focus(Control::wants_focus());
}

void ControlButtonBase::set_text(std::u16string_view text) {
    if (text != text_) {
        text_ = text;
        impl_->set_text(text_);
        invalidate();
    }
}

bool ControlButtonBase::wants_focus() const {
    return Control::wants_focus() && impl_->get_flags().focusable;
}

void ControlButtonBase::on_visibility_changed(bool visible) { impl_->set_visible(visible); }

void ControlButtonBase::on_enabled_changed(bool enabled) { impl_->set_enabled(enabled); }

const Look& ControlButtonBase::get_state_look() const {
    const ButtonLooks& looks = get_looks();
    if (!is_enabled()) {
        return looks.disabled;
    }
    if (is_pressed()) {
        return looks.pressed;
    }
    return is_hot() ? looks.highlighted : looks.normal;
}

void ControlButtonBase::paint(Canvas& canvas, Point dirty_position, Point dirty_size) {
    if (!impl_->get_flags().draws) {
        return;
    }
    const Look& look = get_state_look();
    look.picture.draw(canvas, get_position(), get_size());
    Control::paint(canvas, dirty_position, dirty_size);
    look.font.draw_text(canvas, look.color, text_, get_position() + border_min_,
                        get_size() - border_min_ - border_max_, h_alignment_, v_alignment_);
}

bool ControlButtonBase::hit_test(Point point) const {
    if (!impl_->get_flags().draws || !Control::hit_test(point)) {
        return false;
    }
    const Picture& picture = get_state_look().picture;
    return picture.get_rep() == nullptr || !picture.hit_test(point, get_position(), get_size());
}

void ControlButtonBase::click() { click_at({false, get_position() + get_size().divide(2.0)}); }

void ControlButtonBase::click_at(const ClickEvent& event) {
    impl_->on_click(event);
    on_click(*this, event);
}

void ControlButtonBase::on_command(std::u16string_view command) {
    if (command == get_id()) {
        click();
    }
}

void ControlButtonBase::hold(bool& press) {
    press = true;
    invalidate();
}

bool ControlButtonBase::release(bool& press) {
    const bool was_pressed = is_pressed();
    press = false;
    invalidate();
    return was_pressed && !is_pressed();
}

void ControlButtonBase::set_pressed(bool pressed) {
    if (pressed) {
        hold(external_press_);
    } else if (release(external_press_)) {
        click();
    }
}

void ControlButtonBase::on_pointer_down(Point /*point*/, bool /*double_click*/) {
    hold(pointer_press_);
}

void ControlButtonBase::on_pointer_up(Point point, bool double_click) {
    if (release(pointer_press_) && hit_test(point) && is_enabled()) {
        click_at({double_click, point});
    }
}

bool ControlButtonBase::on_key_down(Key key) {
    if (key != action_key()) {
        return false;
    }
    hold(key_press_);
    return true;
}

bool ControlButtonBase::on_key_up(Key key) {
    if (key != action_key()) {
        return false;
    }
    if (release(key_press_)) {
        click();
    }
    return true;
}

void ControlButtonBase::on_focus_lost(Control* /*new_focus*/) { release(key_press_); }

}  // namespace vestor
