/*
 * Turns window messages into key, pointer and paint handlers for the shell's windows. A press
 * takes the capture and sets `pressed_`, which decides between drag and hover and ends in exactly
 * one release or cancel.
 */
#include "platform/shell/widgets/shell_window.h"

#include <utility>

#include "platform/api/input.h"
#include "platform/graphics/rect.h"
#include "platform/shell/drawing/painter.h"

namespace platform {

RECT ShellWindow::client_area() const {
    RECT area;
    GetClientRect(handle(), area);
    return area;
}

RECT ShellWindow::to_screen(const RECT& area) const {
    POINT origin;
    ClientToScreen(handle(), origin);
    return moved(area, origin);
}

void ShellWindow::invalidate() const { InvalidateRect(handle(), nullptr, false); }

void ShellWindow::on_key(WPARAM key) {
    // A key that a derived class does not handle climbs from parent to parent until one does, or
    // until a parent is no shell window.
    if (auto* parent = window_as<ShellWindow>(GetParent(handle()))) {
        parent->on_key(key);
    }
}

LRESULT ShellWindow::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
    const POINT point = MAKEPOINT(lparam);
    switch (message) {
    case WM_KEYDOWN: on_key(wparam); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(handle());
        pressed_ = true;
        on_press(point, message == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE: pressed_ ? on_drag(point) : on_hover(point); return 0;
    case WM_LBUTTONUP:
        // Cleared before the capture is released, because the release raises WM_CAPTURECHANGED,
        // which would otherwise cancel the finished press.
        if (std::exchange(pressed_, false)) {
            ReleaseCapture();
            on_release(point);
        }
        return 0;
    case WM_CAPTURECHANGED:
        if (std::exchange(pressed_, false)) {
            on_cancel();
        }
        return 0;
    default: return WindowObject::on_message(message, wparam, lparam);
    }
}

void ShellWindow::on_paint(Surface& surface, const PAINTSTRUCT& request) {
    Painter painter(surface);
    const Painter::Clip clip(painter, request.rcPaint);
    paint(painter);
}

bool window_exists(HWND window) {
    RECT area;
    // The rectangle is not used; the call fails when the handle names no window.
    return GetClientRect(window, area);
}

std::u16string window_text(HWND window) {
    // Has room for the terminating null, which the resize to the copied length cuts off again.
    std::u16string text(GetWindowTextLengthW(window) + 1, u'\0');
    text.resize(GetWindowTextW(window, text));
    return text;
}

}  // namespace platform
