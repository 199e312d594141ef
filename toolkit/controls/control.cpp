#include "toolkit/controls/control.h"

#include <utility>

#include "toolkit/controls/container.h"
#include "toolkit/forms/form.h"

namespace vestor {

using kerno::Point;

Control::Control(Container& container, std::u16string_view id, CreationMode mode)
    : mode_(mode), parent_(container) {
    (mode == CreationMode::FromKind ? kind_name_ : id_) = id;
    read_common_properties();
    parent_.register_control(*this);
}

Control::~Control() { parent_.unregister_control(*this); }

Form& Control::get_form() const { return parent_.get_form(); }

Properties& Control::get_properties() const { return parent_.get_properties(); }

Listener* Control::next_listener() const { return &parent_; }

void Control::set_rect(Point position, Point size) {
    if (position == position_ && size == size_) {
        return;
    }
    invalidate();
    position_ = position;
    size_ = size;
    invalidate();
}

void Control::relayout() { set_rect(position_, size_); }

void Control::set_z_order(int z_order) {
    z_order_ = z_order;
    parent_.on_z_order_changed();
}

bool Control::less_z_order(const Control* a, const Control* b) { return a->z_order_ < b->z_order_; }

bool Control::less_tab_order(const Control* a, const Control* b) {
    return a->tab_order_ < b->tab_order_;
}

bool Control::is_visible() const { return visible_ && parent_.is_visible(); }

bool Control::is_enabled() const { return enabled_ && parent_.is_enabled(); }

void Control::set_visible(bool visible) {
    const bool was_visible = is_visible();
    visible_ = visible;
    if (was_visible != visible) {
        on_visibility_changed(is_visible());
        get_form().invalidate(position_, size_);
    }
    if (!visible_) {
        give_up_focus();
    } else if (enabled_ && wants_focus() && parent_.get_focus() == nullptr) {
        parent_.set_focus(this);
    }
}

void Control::set_enabled(bool enabled) {
    const bool was_enabled = is_enabled();
    enabled_ = enabled;
    if (was_enabled != is_enabled()) {
        on_enabled_changed(is_enabled());
        invalidate();
    }
    if (!enabled_) {
        give_up_focus();
    }
}

void Control::update_visibility() {
    if (visible_) {
        on_visibility_changed(parent_.is_visible());
    }
}

void Control::update_enabled() {
    if (enabled_) {
        on_enabled_changed(parent_.is_enabled());
        invalidate();
    }
}

bool Control::has_focus() const { return parent_.is_focused(*this); }

void Control::set_want_focus(bool want_focus) {
    want_focus_ = want_focus;
    if (!wants_focus()) {
        give_up_focus();
    }
}

void Control::give_up_focus() {
    if (parent_.get_focus() == this) {
        parent_.move_focus(true);
    }
}

void Control::on_focus_gained() { invalidate(); }

void Control::on_focus_lost(Control* /*new_focus*/) { invalidate(); }

void Control::paint(Canvas& canvas, Point /*dirty_position*/, Point /*dirty_size*/) {
    if (has_focus()) {
        focus_picture_.draw(canvas, position_, size_);
    }
}

void Control::invalidate() {
    if (is_visible()) {
        get_form().invalidate(position_, size_);
    }
}

bool Control::is_hot() const { return parent_.get_hot() == this; }

bool Control::hit_test(Point point) const {
    const Point offset = point - position_;
    return offset.x >= 0 && offset.y >= 0 && offset.x < size_.x && offset.y < size_.y;
}

void Control::start_timer(double seconds) {
    stop_timer();
    timer_id_ = get_form().start_timer(seconds);
}

void Control::stop_timer() { get_form().stop_timer(std::exchange(timer_id_, 0)); }

void Control::dispatch_timer(int timer_id) {
    if (timer_id == timer_id_) {
        on_timer();
    }
}

}  // namespace vestor
