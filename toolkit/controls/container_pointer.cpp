#include <algorithm>
#include <utility>

#include "toolkit/controls/container.h"

namespace vestor {

using kerno::Point;

namespace {

using PointerHandler = void (Control::*)(Point, bool);

// By `PointerKind`.
constexpr PointerHandler press_handlers[] = {
    &Control::on_pointer_down, &Control::on_alt_pointer_down, &Control::on_context_down};
constexpr PointerHandler release_handlers[] = {&Control::on_pointer_up, &Control::on_alt_pointer_up,
                                               &Control::on_context_up};

}  // namespace

Control* Container::child_at(Point point) const {
    const auto found = std::find_if(
        children_.rbegin(), children_.rend(),
        [&](const Control* child) { return child->is_visible() && child->hit_test(point); });
    return found == children_.rend() ? nullptr : *found;
}

bool Container::hit_test(Point point) const { return child_at(point) != nullptr; }

bool Container::get_gestures(Point point) const {
    const Control* const child = child_at(point);
    return child != nullptr && child->get_gestures(point);
}

bool Container::set_hot(Control* control) {
    Control* const old = std::exchange(hot_, control);
    if (old != control && old != nullptr) {
        old->on_pointer_leave(control);
        old->invalidate();
    }
    const bool entered = old != control && control != nullptr;
    if (entered) {
        control->on_pointer_enter();
        control->invalidate();
    }
    (hot_ != nullptr ? hot_->get_cursor() : Cursor{}).apply();
    return entered;
}

void Container::on_pointer_move(Point point) {
    last_pointer_ = point;
    if (captured_ != nullptr) {
        captured_->on_pointer_move(point);
        return;
    }
    Control* const child = child_at(point);
    set_hot(child != nullptr && child->is_enabled() ? child : nullptr);
    if (hot_ != nullptr) {
        hot_->on_pointer_move(point);
    }
}

void Container::on_pointer_leave() {
    if (captured_ == nullptr) {
        set_hot(nullptr);
    }
}

void Container::capture_child_at(Point point) {
    Control* const child = child_at(point);
    if (child == nullptr) {
        return;
    }
    if (!child->is_enabled()) {
        set_hot(nullptr);
        return;
    }
    set_hot(child);
    captured_ = child;
    if (child->wants_focus()) {
        set_focus(child);
    }
}

void Container::on_pointer_press(PointerKind kind, Point point, bool double_click) {
    last_pointer_ = point;
    if (captured_ == nullptr) {
        capture_child_at(point);
    }
    if (captured_ != nullptr) {
        const auto index = static_cast<std::size_t>(kind);
        pressed_.set(index);
        (captured_->*press_handlers[index])(point, double_click);
    }
}

void Container::on_pointer_release(PointerKind kind, Point point, bool double_click) {
    last_pointer_ = point;
    if (captured_ == nullptr) {
        return;
    }
    const auto alive = lifetime_.watch();
    const auto index = static_cast<std::size_t>(kind);
    pressed_.reset(index);
    (captured_->*release_handlers[index])(point, double_click);
    if (!alive.expired() && pressed_.none()) {
        captured_ = nullptr;
    }
}

void Container::cancel_capture() {
    pressed_.reset();
    for (const PointerHandler release : release_handlers) {
        if (captured_ != nullptr) {
            (captured_->*release)(last_pointer_, false);
        }
    }
    captured_ = nullptr;
}

bool Container::on_wheel(Point point, int notches) {
    Control* const target = captured_ != nullptr ? captured_ : child_at(point);
    return target != nullptr && target->on_wheel(point, notches);
}

}  // namespace vestor
