#pragma once

#include "platform/windows/window.h"

namespace platform {

struct WindowSystem;

/// Which of the program's windows is active, and which window gets the keys.
///
/// The program has one focus, and each of the shell's top-level windows has one of its own, so a
/// grab takes the keys without the program hearing of it.
class Focus {
public:
    explicit Focus(WindowSystem& system) : system_(system) {}

    HWND active() const { return active_; }
    /// The innermost grab's window, or else the active one.
    HWND screen() const;
    HWND focused() const;

    /// Raises a visible top-level window of the program and makes it active. Null is allowed.
    void activate(HWND window);
    /// Returns who had that focus before.
    HWND set_focus(HWND window);

    /// Passes on what a window has that was just hidden, or is about to be destroyed.
    void withdraw(const Window& window);

private:
    HWND& focus_within(Window& root);
    static void move_focus(HWND& focus, HWND window);
    HWND successor_of(const Window& window) const;

    WindowSystem& system_;
    HWND active_{};
    HWND program_focus_{};
};

}  // namespace platform
