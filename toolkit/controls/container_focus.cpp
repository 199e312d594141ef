#include <algorithm>
#include <iterator>
#include <utility>

#include "toolkit/controls/container.h"

namespace vestor {

bool Container::is_focused(const Control& control) const { return active_ && focus_ == &control; }

void Container::set_focus(Control* control) {
    if (control == focus_) {
        return;
    }
    if (active_ && focus_ != nullptr) {
        focus_->on_focus_lost(control);
    }
    focus_ = control;
    if (active_ && focus_ != nullptr) {
        focus_->on_focus_gained();
    }
}

void Container::set_active(bool active) {
    if (std::exchange(active_, active) == active) {
        return;
    }
    if (focus_ == nullptr) {
        if (active) {
            move_focus(true);
        }
    } else if (active) {
        focus_->on_focus_gained();
    } else {
        focus_->on_focus_lost(nullptr);
    }
}

bool Container::move_focus(bool forward) {
    std::vector<Control*> order;
    std::copy_if(children_.begin(), children_.end(), std::back_inserter(order),
                 [](const Control* child) {
                     return child->wants_focus() && child->is_visible() && child->is_enabled();
                 });
    if (order.empty()) {
        set_focus(nullptr);
        return false;
    }
    std::stable_sort(order.begin(), order.end(), Control::less_tab_order);
    if (!forward) {
        std::reverse(order.begin(), order.end());
    }

    const auto present = std::find(order.begin(), order.end(), focus_);
    const bool wraps = focus_ == order.back();
    set_focus(wraps || present == order.end() ? order.front() : *std::next(present));
    return !wraps;
}

bool Container::on_activate() { return focus_ != nullptr && focus_->on_activate(); }

bool Container::on_text(std::u16string_view text) {
    return focus_ != nullptr && focus_->on_text(text);
}

bool Container::on_key_down(Key key) {
    const auto alive = lifetime_.watch();
    if ((focus_ != nullptr && focus_->on_key_down(key)) || alive.expired()) {
        return true;
    }
    switch (key) {
    case Key::Tab:
        return !is_modifier_down(Key::Ctrl) && !is_modifier_down(Key::Alt) &&
               move_focus(!is_modifier_down(Key::Shift));
    case Key::Down: return move_focus(true);
    case Key::Up: return move_focus(false);
    default: return false;
    }
}

bool Container::on_key_up(Key key) { return focus_ != nullptr && focus_->on_key_up(key); }

}  // namespace vestor
