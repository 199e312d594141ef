/*
 * Turns pointer events into mouse messages and keeps track of the capture and the press in
 * progress. A press is recorded in press_ together with the grab holder of that moment, and its
 * release is matched against that record. While the press lasts, await_hold can decide that it is
 * a hold and end it early. The capture redirects events to one window, though a grab overrides it.
 */
#include "platform/windows/pointer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/api/shell.h"
#include "platform/windows/input_grab.h"
#include "platform/windows/window_system.h"

namespace platform {
namespace {

using Action = PointerEvent::Action;

/// How far a held stylus may tremble, in pixels at scale 1.
constexpr int hold_slack = 4;

}  // namespace

std::optional<MSG> Pointer::message_for(const PointerEvent& event) {
    const HWND target = target_at(event.point);
    if (std::exchange(last_target_, target) != target) {
        SetCursor({});
    }

    UINT message = WM_MOUSEMOVE;
    if (event.action == Action::Release) {
        const std::optional<Press> press = std::exchange(press_, std::nullopt);
        // The release is dropped if no press is on record, as after a hold, or if the grab holder
        // has changed since. The record is emptied in either case, so that the next press can
        // begin.
        if (!press || press->holder != system_.grabs.holder()) {
            return std::nullopt;
        }
        message = WM_LBUTTONUP;
    } else if (event.action != Action::Move) {
        if (press_ || !system_.tree.is_enabled(target)) {
            return std::nullopt;
        }
        message = begin_press(event, target);
    }

    // A press is tested a second time, because begin_press may activate a window, and what that
    // sets off may disable the target.
    if (!system_.tree.is_enabled(target)) {
        return std::nullopt;
    }
    const RECT area = system_.tree.screen_area(*system_.tree.find(target));
    return MSG{target, message, 0, MAKELPARAM(event.point.x - area.left, event.point.y - area.top)};
}

bool Pointer::await_hold() {
    if (!press_) {
        return false;
    }
    const PointerEvent press = press_->event;
    const Clock::Time deadline = system_.clock.now() + hold_time;
    // A HoldPress counts as a hold at once. Otherwise the waiting events are looked at without
    // being taken, so a release that ends the wait can still be delivered.
    while (press.action != Action::HoldPress) {
        if (std::ranges::any_of(system_.input.waiting(), [&](const InputEvent& event) {
                return rules_out_hold(event, press.point);
            })) {
            return false;
        }
        const Clock::Time left = deadline - system_.clock.now();
        if (left <= Clock::Time::zero()) {
            break;
        }
        system_.display.wait(left);
    }
    // With no press on record, message_for discards the release that follows, so a hold does not
    // end in a WM_LBUTTONUP.
    press_.reset();
    return true;
}

void Pointer::set_capture(HWND window) {
    // The new window is already in capture_ when the old one hears of the loss. Setting the same
    // window again sends nothing.
    if (const HWND previous = std::exchange(capture_, window); previous != window) {
        SendMessageW(previous, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(window));
    }
}

// The capture comes before the window under the point, but a grab comes before both: a target
// outside the grab's window is replaced by that window.
HWND Pointer::target_at(POINT point) const {
    const HWND target = capture_ != HWND{} ? capture_ : system_.tree.window_at(point);
    const InputGrab* const grab = system_.grabs.innermost();
    const bool is_outside_grab =
        grab != nullptr && !system_.tree.belongs_to(target, grab->window());
    return is_outside_grab ? grab->window() : target;
}

UINT Pointer::begin_press(const PointerEvent& event, HWND target) {
    press_ = {event, system_.grabs.holder()};
    const WindowRef window = system_.tree.find(target);
    // The exchange stands first so that it runs for a plain press too. A double-click therefore
    // needs two presses in a row on one target.
    const bool wants_double =
        std::exchange(last_pressed_, target) == target && (window->class_style & CS_DBLCLKS) != 0;
    // The shell hears of every second press, so that a screen can ignore the one that opened it.
    const bool is_double =
        event.action == Action::SecondPress && (wants_double || window->object != nullptr);
    const WindowRef root = system_.tree.root_of(target);
    if (root->is_program_top_level() && root->handle != system_.focus.active()) {
        system_.focus.activate(root->handle);
    }
    return is_double ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
}

bool Pointer::rules_out_hold(const InputEvent& event, POINT pressed_at) const {
    const auto* const pointer = std::get_if<PointerEvent>(&event);
    if (pointer == nullptr) {
        return std::holds_alternative<CloseEvent>(event);
    }
    // The larger of the two axes counts. At scale 2 the slack is 8 pixels, so a move by 8,3 still
    // allows a hold and one by 9,0 does not.
    const int distance = std::max(std::abs(pointer->point.x - pressed_at.x),
                                  std::abs(pointer->point.y - pressed_at.y));
    return pointer->action != Action::Move || distance > hold_slack * system_.profile.scale();
}

}  // namespace platform

using namespace platform;

HWND SetCapture(HWND window) {
    if (!find_window(window)) {
        return {};
    }
    const HWND previous = window_system().pointer.capture();
    window_system().pointer.set_capture(window);
    return previous;
}

bool ReleaseCapture() {
    if (has_windows()) {
        window_system().pointer.set_capture({});
    }
    return has_windows();
}

DWORD SHRecognizeGesture(const SHRGINFO& press) {
    return find_window(press.hwndClient) && window_system().pointer.await_hold() ? GN_CONTEXTMENU
                                                                                 : 0;
}

// The handle is the id itself, so SetCursor can cast it back.
HCURSOR LoadCursorW(CursorId id) { return static_cast<HCURSOR>(id); }

void SetCursor(HCURSOR cursor) {
    if (has_windows()) {
        window_system().display.set_cursor(cursor == HCURSOR{} ? IDC_ARROW
                                                               : static_cast<CursorId>(cursor));
    }
}
