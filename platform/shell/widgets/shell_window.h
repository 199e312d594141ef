#pragma once

#include <string>

#include "platform/windows/window_object.h"

namespace platform {

class Painter;

/// A window of the shell, with its messages taken apart. Points are within the window.
class ShellWindow : public WindowObject {
protected:
    RECT client_area() const;
    RECT to_screen(const RECT& area) const;
    void invalidate() const;

    virtual void paint(Painter& painter) = 0;

    /// A key went down. The default hands it to a parent that is the shell's too.
    virtual void on_key(WPARAM key);

    /// The window has the capture from a press until `on_release` or `on_cancel`.
    virtual void on_press(POINT /*point*/, bool /*second_of_double_tap*/) {}
    virtual void on_drag(POINT /*point*/) {}
    virtual void on_release(POINT /*point*/) {}
    virtual void on_cancel() {}
    virtual void on_hover(POINT /*point*/) {}

    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    void on_paint(Surface& surface, const PAINTSTRUCT& request) final;

    bool pressed_ = false;
};

bool window_exists(HWND window);
/// Empty for a stale handle.
std::u16string window_text(HWND window);

/// Null unless a `Window` is behind the handle.
template <class Window>
Window* window_as(HWND window) {
    return dynamic_cast<Window*>(WindowObject::find(window));
}

}  // namespace platform
