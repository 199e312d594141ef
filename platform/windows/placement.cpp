/*
 * Changes where windows are, how large they are, and whether they show and accept input.
 * MoveWindow and SetWindowPos go through set_area, which limits the rectangle, tells the
 * compositor and drops an outdated surface; sending WM_SIZE is left to its callers. ShowWindow
 * leads to bring_to_front or withdraw, which adjust order, activation, capture and focus to match.
 */
#include "platform/windows/placement.h"

#include <algorithm>

#include "platform/windows/window_system.h"

namespace platform {
namespace {

// The farthest edge is 16384 + 4096 = 20480, which fits in a signed 16-bit half of an lParam,
// whose limit is 32767.
constexpr int max_coordinate = 16384;
/// Many screens wide, and still a surface that there is memory for.
constexpr int max_extent = 4096;

void release_capture_within(const Window& window) {
    if (window_system().tree.belongs_to(window_system().pointer.capture(), window.handle)) {
        ReleaseCapture();
    }
}

void bring_to_front(const Window& window, bool activate) {
    WindowSystem& system = window_system();
    system.tree.raise(window);
    system.compositor.damage(window);
    // ShowWindow has to set WS_VISIBLE before it calls this, or the window would not be activated.
    if (activate && window.is_program_top_level() && window.is_shown()) {
        system.focus.activate(window.handle);
    }
}

}  // namespace

void set_area(Window& window, const RECT& area) {
    // A request for left 20000 and width 5000 becomes left 16384 and width 4096. A negative width
    // becomes 0.
    const POINT position{std::clamp(area.left, -max_coordinate, max_coordinate),
                         std::clamp(area.top, -max_coordinate, max_coordinate)};
    const RECT limited = rect_at(position, std::clamp(width_of(area), 0, max_extent),
                                 std::clamp(height_of(area), 0, max_extent));
    if (limited == window.area) {
        return;
    }
    Compositor& compositor = window_system().compositor;
    const RECT old_client = window.client_area();
    // Both places need composing again, the one given up and the one now taken. The first report
    // has to come while area still holds the old position.
    compositor.damage(window, old_client);
    window.area = limited;
    compositor.damage(window, window.client_area());
    // A move alone leaves the client area equal, so the window keeps its pixels. After a resize
    // the surface is dropped, and BeginPaint makes one that fits.
    if (window.client_area() != old_client) {
        window.surface.reset();
        window.invalid = window.client_area();
    }
}

void send_size(const Window& window) {
    SendMessageW(window.handle, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(width_of(window.area), height_of(window.area)));
}

void withdraw(const Window& window) {
    release_capture_within(window);
    window_system().focus.withdraw(window);
}

}  // namespace platform

using namespace platform;

bool ShowWindow(HWND window, int command) {
    const WindowRef target = find_window(window);
    if (!target) {
        return false;
    }
    const bool was_shown = target->is_shown();
    if (command == SW_HIDE && was_shown) {
        window_system().compositor.damage(*target, target->client_area());
        target->style &= ~WS_VISIBLE;
        // The style already says hidden, which is what a handler of the WM_CAPTURECHANGED sent
        // from here finds.
        withdraw(*target);
    } else if (command != SW_HIDE && !was_shown && !target->being_destroyed) {
        target->style |= WS_VISIBLE;
        InvalidateRect(window, nullptr, false);
        bring_to_front(*target, true);
    }
    return was_shown;
}

bool IsWindowVisible(HWND window) {
    return has_windows() && window_system().tree.is_visible(window);
}

bool EnableWindow(HWND window, bool enable) {
    const WindowRef target = find_window(window);
    if (!target) {
        return false;
    }
    target->enabled = enable;
    // Asks about the window with the capture, which may be a descendant of the one disabled. If
    // nobody has the capture, ReleaseCapture changes nothing and sends nothing.
    if (!enable && !window_system().tree.is_enabled(window_system().pointer.capture())) {
        ReleaseCapture();
    }
    return true;
}

bool IsWindowEnabled(HWND window) {
    const WindowRef target = find_window(window);
    return target && target->enabled;
}

bool MoveWindow(HWND window, int x, int y, int width, int height, bool /*repaint*/) {
    const WindowRef target = find_window(window);
    if (!target) {
        return false;
    }
    set_area(*target, rect_at({x, y}, width, height));
    send_size(*target);
    return true;
}

bool SetWindowPos(HWND window, int x, int y, int width, int height, UINT flags) {
    const WindowRef target = find_window(window);
    if (!target) {
        return false;
    }
    const RECT old_client = target->client_area();
    const POINT position =
        (flags & SWP_NOMOVE) != 0 ? POINT{target->area.left, target->area.top} : POINT{x, y};
    // The client area starts at 0,0, so moving it keeps the old size: 200 by 100 put at 30,40
    // becomes 30,40 to 230,140.
    set_area(*target, (flags & SWP_NOSIZE) != 0 ? moved(old_client, position)
                                                : rect_at(position, width, height));
    if ((flags & SWP_NOZORDER) == 0) {
        bring_to_front(*target, (flags & SWP_NOACTIVATE) == 0);
    }
    // Compares the area as set_area limited it, not as requested. MoveWindow, in contrast, sends
    // WM_SIZE even when nothing changed.
    if (target->client_area() != old_client) {
        send_size(*target);
    }
    return true;
}

bool GetWindowRect(HWND window, RECT& rectangle) {
    const WindowRef target = find_window(window);
    rectangle = target ? window_system().tree.screen_area(*target) : RECT{};
    return target != nullptr;
}

bool GetClientRect(HWND window, RECT& rectangle) {
    const WindowRef target = find_window(window);
    rectangle = target ? target->client_area() : RECT{};
    return target != nullptr;
}

bool ClientToScreen(HWND window, POINT& point) {
    RECT area;
    const bool found = GetWindowRect(window, area);
    // With the window at 30,40 on the screen, the point 5,6 becomes 35,46. For an unknown window
    // the area is zero and the point stays as it was.
    point = {point.x + area.left, point.y + area.top};
    return found;
}
