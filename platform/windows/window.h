#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/rect.h"
#include "platform/windows/window_object.h"

namespace platform {

struct WindowClass {
    std::u16string name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    WindowObject::Factory factory;
};

/// What is behind an `HWND`. Hold a `WindowRef` across anything that sends a message, which may
/// destroy the window.
struct Window {
    HWND handle{};
    std::u16string class_name;
    UINT class_style = 0;
    WNDPROC procedure = nullptr;
    DWORD style = 0;
    WindowTraits traits;
    std::u16string text;

    /// A child's parent or a top-level window's owner.
    HWND parent{};
    /// Bottom first.
    std::vector<HWND> children;
    /// On the screen, or for a child within its parent.
    RECT area;

    bool enabled = true;
    bool being_destroyed = false;
    /// For one of the shell's top-level windows: who gets the keys while it has the grab.
    HWND focus{};

    /// Null until the window is first painted at its present size.
    std::shared_ptr<Surface> surface;
    RECT invalid;

    WindowObject* object = nullptr;
    std::unique_ptr<WindowObject> owned_object;

    bool is_child() const { return (style & WS_CHILD) != 0; }
    /// Says nothing about its parents.
    bool is_shown() const { return (style & WS_VISIBLE) != 0; }
    bool is_program_top_level() const { return !is_child() && traits.layer == Layer::Program; }
    RECT client_area() const { return {0, 0, width_of(area), height_of(area)}; }
};

using WindowRef = std::shared_ptr<Window>;

}  // namespace platform
