/*
 * Holds the controls of a form or panel, lays them out and passes events on to them. `children_`
 * lists the registered controls in z-order, while `created_` owns just those made from the skin.
 * The design size is read before controls are made, since anchoring compares it with the current
 * rectangle. Walks that may run foreign code go through `for_each`, which copes with controls that
 * vanish on the way.
 */
#include "toolkit/controls/container.h"

#include <algorithm>
#include <utility>

#include "foundation/kerno/text.h"
#include "foundation/os/fatal_error.h"
#include "toolkit/controls/auto_control.h"
#include "toolkit/forms/platform_facts.h"
#include "toolkit/skin/properties.h"

namespace vestor {

using kerno::Point;

namespace {

// Rectangles that merely touch along an edge do not count as meeting.
bool intersects(const Control& control, Point position, Point size) {
    const Point start = control.get_position();
    const Point end = start + control.get_size();
    return start.x < position.x + size.x && start.y < position.y + size.y && end.x > position.x &&
           end.y > position.y;
}

}  // namespace

Container::Container(Form& form, Properties& properties, std::u16string_view section,
                     CreationMode mode, Listener* listener)
    : form_(form),
      properties_(properties),
      listener_(listener),
      mode_(mode),
      section_(mode == CreationMode::FromKind ? std::u16string_view{} : section) {
    read_size();
    size_ = design_size_;
}

// Runs while the members still exist, so a dying control can still unregister itself.
Container::~Container() { destroy_created_controls(); }

int Container::get_form_int(std::u16string_view name, int fallback) const {
    return properties_.get_form_int(section_, name, fallback);
}

Point Container::get_form_point(std::u16string_view name, Point fallback) const {
    return properties_.get_form_point(section_, name, fallback);
}

Picture Container::get_form_picture(std::u16string_view name, const Picture& fallback) const {
    return properties_.get_form_picture(section_, name, fallback);
}

void Container::read_size() {
    if (!reads_skin()) {
        return;
    }
    design_size_ = get_form_point(u"Size");
    if (is_smartphone()) {
        // `Size` stays in force when the skin has no `SizeNoButtons`.
        design_size_ = get_form_point(u"SizeNoButtons", design_size_);
    }
}

void Container::create_controls() {
    const int count = reads_skin() ? properties_.get_control_count(section_) : 0;
    for (int index = 0; index < count; ++index) {
        const ControlEntry entry = properties_.get_control_entry(section_, index);
        // Null means a kind that is left to the form's code, or a panel nested in itself; both are
        // skipped.
        if (auto control =
                create_auto_control(entry.kind, *this, entry.name, CreationMode::FromForm)) {
            created_.push_back(std::move(control));
        }
    }
}

void Container::destroy_created_controls() {
    // Removes the newest control first, one at a time, so the list stays valid during each
    // destructor.
    while (!created_.empty()) {
        created_.pop_back();
    }
}

void Container::refresh_skin() {
    // The old controls go first because the skin may list others now. Sorting comes last, since a
    // refresh can change z-orders.
    destroy_created_controls();
    read_size();
    create_controls();
    for_each(children_, &Control::refresh_skin);
    sort_by_z_order();
}

void Container::register_control(Control& control) {
    // Controls without an id never clash, so a container can hold several.
    if (!control.get_id().empty() && find_control(control.get_id()) != nullptr) {
        os::fatal_error(
            u"Container::register_control",
            kerno::concat("control with id {", control.get_id(), "} already exists in container"));
    }
    // The search relies on `children_` being sorted. A new control goes in front of those that
    // rank equal to it.
    const auto place = std::partition_point(
        children_.begin(), children_.end(),
        [&](const Control* child) { return Control::less_z_order(child, &control); });
    children_.insert(place, &control);
    anchor_control(control, position_, size_);
}

// Clears the focus, capture and hover pointers to the control, which would otherwise dangle once
// it is destroyed.
void Container::unregister_control(Control& control) {
    if (focus_ == &control) {
        focus_ = nullptr;
    }
    if (captured_ == &control) {
        captured_ = nullptr;
        pressed_.reset();
    }
    if (hot_ == &control) {
        hot_ = nullptr;
    }
    control.stop_timer();
    std::erase(children_, &control);
}

void Container::sort_by_z_order() {
    std::stable_sort(children_.begin(), children_.end(), Control::less_z_order);
}

Control* Container::find_control(std::u16string_view id) const {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&](const Control* child) { return child->get_id() == id; });
    return found == children_.end() ? nullptr : *found;
}

void Container::for_each(const std::vector<Control*>& controls,
                         const std::function<void(Control&)>& visit) {
    const auto alive = lifetime_.watch();
    // Walks over a copy, because a visit may add or remove controls or even destroy the container.
    // The check on `alive` must come before `children_` is touched, and a removed control is
    // compared by address only. Controls added during the walk are not visited.
    for (Control* const control : std::vector(controls)) {
        if (alive.expired()) {
            return;
        }
        if (std::find(children_.begin(), children_.end(), control) != children_.end()) {
            visit(*control);
        }
    }
}

Point Container::get_min_size() const {
    Point growth;
    for (const Control* const child : children_) {
        // A `BothSide` control grows pixel for pixel with its container. If one is designed 80
        // wide but needs 100, a container designed 200 wide needs at least 220; the largest such
        // growth counts.
        const Point needed = child->get_min_size() - child->get_design_size();
        if (child->get_anchor_x() == AnchorMode::BothSide) {
            growth.x = std::max(growth.x, needed.x);
        }
        if (child->get_anchor_y() == AnchorMode::BothSide) {
            growth.y = std::max(growth.y, needed.y);
        }
    }
    return design_size_ + growth;
}

void Container::set_rect(Point position, Point size) {
    // The fields are set before the walk, so a child that asks for the container's rectangle
    // during its own move gets the new one.
    set_rect_fields(position, size);
    for_each({children_.rbegin(), children_.rend()},
             [&](Control& child) { anchor_control(child, position, size); });
}

void Container::set_rect_fields(Point position, Point size) {
    position_ = position;
    size_ = size;
}

void Container::anchor_control(Control& control, Point position, Point size) const {
    // The pointer to member lets one piece of code serve both axes.
    const auto place = [&](AnchorMode mode, int Point::*axis) {
        const Extent design{control.get_design_position().*axis, control.get_design_size().*axis};
        return anchor_position(mode, design, design_size_.*axis, {position.*axis, size.*axis});
    };
    const Extent x = place(control.get_anchor_x(), &Point::x);
    const Extent y = place(control.get_anchor_y(), &Point::y);
    control.set_rect({x.position, y.position}, {x.size, y.size});
}

void Container::relayout() { set_rect(position_, size_); }

void Container::set_visible(bool visible) {
    // Children are told only of a real change.
    if (std::exchange(visible_, visible) != visible) {
        for_each(children_, &Control::update_visibility);
    }
}

void Container::set_enabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) {
        return;
    }
    if (!enabled) {
        // Hover and capture are given up before the children learn that they are disabled.
        set_hot(nullptr);
        cancel_capture();
    }
    for_each(children_, &Control::update_enabled);
}

void Container::paint(Canvas& canvas, Point dirty_position, Point dirty_size) {
    // Walks the list itself, not a copy, so painting must not add or remove controls. Those first
    // in z-order are painted first and end up underneath.
    for (Control* const child : children_) {
        if (child->is_visible() && intersects(*child, dirty_position, dirty_size)) {
            child->paint(canvas, dirty_position, dirty_size);
        }
    }
}

void Container::on_timer(int timer_id) {
    // A timer handler may remove controls, hence the guarded walk.
    for_each(children_, [timer_id](Control& child) { child.dispatch_timer(timer_id); });
}

}  // namespace vestor
