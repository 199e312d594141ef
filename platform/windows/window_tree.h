#pragma once

#include <vector>

#include "platform/kernel/handle_table.h"
#include "platform/windows/window.h"

namespace platform {

/// All windows, who belongs to whom, and who lies above whom. Sends no messages.
class WindowTree {
public:
    /// Gives the window its handle and puts it on top of its siblings.
    void add(const WindowRef& window);
    void remove(const Window& window);
    /// Puts the window on top of its siblings, with the windows that it owns above it.
    void raise(const Window& window);

    /// Null for a null or stale handle.
    WindowRef find(HWND window) const { return windows_.find(window); }
    const HandleTable<HWND, Window>& all() const { return windows_; }
    /// Bottom first.
    const std::vector<HWND>& top_level() const { return top_level_; }
    /// The top-level windows of the program, topmost first.
    std::vector<HWND> program_windows() const;
    std::vector<HWND> owned_by(HWND owner) const;

    /// The top-level window that `window` is or lies in.
    WindowRef root_of(HWND window) const;
    /// Whether `window` is `ancestor`, or its child or owned window at any depth.
    bool belongs_to(HWND window, HWND ancestor) const;

    /// Both ask the window's parents too.
    bool is_visible(HWND window) const;
    bool is_enabled(HWND window) const;

    RECT screen_area(const Window& window) const;
    /// The topmost, innermost window that takes the pointer at this point of the screen.
    HWND window_at(POINT point) const { return window_among(top_level_, point); }

private:
    /// Null for a top-level window.
    WindowRef parent_of(const Window& window) const;
    bool holds_up_to_root(HWND window, bool (*test)(const Window&)) const;
    HWND window_among(const std::vector<HWND>& siblings, POINT point) const;

    HandleTable<HWND, Window> windows_;
    std::vector<HWND> top_level_;
};

}  // namespace platform
