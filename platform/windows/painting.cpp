/*
 * Keeps a window's invalid area and turns it into drawing. InvalidateRect enlarges the area,
 * UpdateWindow or the pump delivers WM_PAINT for it, BeginPaint takes it and opens a context on
 * the window's surface, and EndPaint reports the painted part to the compositor.
 */
#include <utility>

#include "platform/graphics/graphics.h"
#include "platform/windows/window_system.h"

using namespace platform;

bool InvalidateRect(HWND window, const RECT* area, bool /*erase*/) {
    const WindowRef target = find_window(window);
    if (!target) {
        return false;
    }
    const RECT client = target->client_area();
    target->invalid =
        bounding_box(target->invalid, area != nullptr ? intersection(*area, client) : client);
    return true;
}

bool UpdateWindow(HWND window) {
    const WindowRef target = find_window(window);
    if (target && !is_empty(target->invalid) && IsWindowVisible(window)) {
        SendMessageW(window, WM_PAINT, 0, 0);
    }
    return target != nullptr;
}

HDC BeginPaint(HWND window, PAINTSTRUCT& paint) {
    paint = {};
    const WindowRef target = find_window(window);
    if (!target) {
        return {};
    }
    // Taken before drawing starts, so that an area invalidated during the painting stays for the
    // next WM_PAINT.
    paint.rcPaint = std::exchange(target->invalid, {});
    if (!target->surface) {
        // Nothing of it has been drawn, whatever was validated before.
        paint.rcPaint = target->client_area();
        target->surface = std::make_shared<Surface>(paint.rcPaint.right, paint.rcPaint.bottom);
    } else if (target->traits.translucent) {
        target->surface->fill(paint.rcPaint, 0);
    }
    paint.hdc = Graphics::instance().create_context(target->surface, paint.rcPaint);
    return paint.hdc;
}

bool EndPaint(HWND window, const PAINTSTRUCT& paint) {
    // The context goes first and without a condition, so that it is released even if the window
    // was destroyed while painting.
    DeleteDC(paint.hdc);
    const WindowRef target = find_window(window);
    if (target) {
        window_system().compositor.damage(*target, paint.rcPaint);
    }
    return target != nullptr;
}
