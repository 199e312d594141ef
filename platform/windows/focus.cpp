/*
 * Decides which program window is active and which window has the focus, and sends the messages
 * that go with each change. Program windows share `program_focus_`, while another root keeps its
 * focus in its own `Window`; `focus_within` picks the right one. Handlers of the sent messages can
 * call back in here, so the new state is stored before a message is sent and compared again
 * afterwards.
 */
#include "platform/windows/focus.h"

#include <utility>

#include "platform/windows/input_grab.h"
#include "platform/windows/shell_hooks.h"
#include "platform/windows/window_system.h"

namespace platform {

HWND Focus::screen() const {
    const InputGrab* const grab = system_.grabs.innermost();
    return grab != nullptr ? grab->window() : active_;
}

HWND Focus::focused() const {
    const InputGrab* const grab = system_.grabs.innermost();
    if (grab == nullptr) {
        return program_focus_;
    }
    const WindowRef root = system_.tree.find(grab->window());
    // A grab hides the program's focus. Until a child of its window has been given the focus, the
    // window itself counts as focused.
    return root && root->focus != HWND{} ? root->focus : grab->window();
}

void Focus::activate(HWND window) {
    if (const WindowRef target = system_.tree.find(window)) {
        system_.tree.raise(*target);
        system_.compositor.damage(*target);
    }
    // The raise comes before this check, so activating the active window again still brings it to
    // the front, but sends nothing.
    if (window == active_) {
        return;
    }
    const HWND previous = std::exchange(active_, window);
    if (system_.shell != nullptr) {
        system_.shell->on_active_window_changed();
    }
    SendMessageW(previous, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(window));
    // Each message may have activated yet another window.
    if (active_ == window) {
        SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, static_cast<LPARAM>(previous));
    }
    // A `WM_ACTIVATE` handler may already have put the focus on a control inside the active
    // window, and that choice is kept. Otherwise the window itself gets it, or nobody does if null
    // was activated.
    const WindowRef focused_root = system_.tree.root_of(program_focus_);
    if (!focused_root || focused_root->handle != active_) {
        move_focus(program_focus_, active_);
    }
}

HWND Focus::set_focus(HWND window) {
    // Null clears the program's focus, even during a grab.
    if (window == HWND{}) {
        const HWND previous = program_focus_;
        move_focus(program_focus_, {});
        return previous;
    }
    const WindowRef root = system_.tree.root_of(window);
    if (!root || root->being_destroyed || !system_.tree.is_enabled(window)) {
        return {};
    }
    HWND& focus = focus_within(*root);
    // Read before `activate`, which may itself move the program's focus to the root.
    const HWND previous = focus;
    if (root->is_program_top_level() && root->handle != active_) {
        if (!root->is_shown()) {
            return {};
        }
        activate(root->handle);
    }
    // The messages sent by `activate` may have destroyed the window, so it is looked up again.
    if (system_.tree.find(window)) {
        move_focus(focus, window);
    }
    return previous;
}

void Focus::withdraw(const Window& window) {
    if (window.handle == active_) {
        activate(successor_of(window));
    } else if (const WindowRef root = system_.tree.root_of(window.handle);
               root && window.is_child()) {
        // Applies also when the focus is on a descendant, which would otherwise keep the keys
        // inside a window that is going away.
        if (HWND& focus = focus_within(*root); system_.tree.belongs_to(focus, window.handle)) {
            move_focus(focus, window.parent);
        }
    }
}

HWND& Focus::focus_within(Window& root) {
    return root.is_program_top_level() ? program_focus_ : root.focus;
}

void Focus::move_focus(HWND& focus, HWND window) {
    if (focus == window) {
        return;
    }
    const HWND previous = std::exchange(focus, window);
    SendMessageW(previous, WM_KILLFOCUS, static_cast<WPARAM>(window), 0);
    // If the `WM_KILLFOCUS` handler moved this focus on, that inner call has sent its own
    // messages, and a `WM_SETFOCUS` from here would name the wrong window.
    if (focus == window) {
        SendMessageW(window, WM_SETFOCUS, static_cast<WPARAM>(previous), 0);
    }
}

// Tries the parent first, then the program's windows in the tree's order. The window must already
// be hidden or marked as being destroyed, or it could be chosen as its own successor.
HWND Focus::successor_of(const Window& window) const {
    std::vector<HWND> candidates = system_.tree.program_windows();
    candidates.insert(candidates.begin(), window.parent);
    for (const HWND candidate : candidates) {
        const WindowRef other = system_.tree.find(candidate);
        if (other && other->is_program_top_level() && other->is_shown() &&
            !other->being_destroyed) {
            return candidate;
        }
    }
    return {};
}

}  // namespace platform

using namespace platform;

HWND SetFocus(HWND window) {
    return has_windows() ? window_system().focus.set_focus(window) : HWND{};
}

HWND GetFocus() { return has_windows() ? window_system().focus.focused() : HWND{}; }

HWND GetForegroundWindow() { return has_windows() ? window_system().focus.active() : HWND{}; }

bool SetForegroundWindow(HWND window) {
    const WindowRef target = find_window(window);
    if (!target || !target->is_program_top_level() || !target->is_shown()) {
        return false;
    }
    window_system().display.raise();
    window_system().focus.activate(window);
    return true;
}
