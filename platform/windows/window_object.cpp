/*
 * Ties an object to a window and copes with either of them going first. `procedure` looks the
 * object up at each message, wraps painting in `BeginPaint` and `EndPaint`, and leaves the rest to
 * `on_message`. The object either stands alone or belongs to the window, through `give_to_window`
 * or a class's factory.
 */
#include "platform/windows/window_object.h"

#include <utility>

#include "platform/windows/window_system.h"

namespace platform {

WindowObject::~WindowObject() {
    if (const WindowRef window = find_window(handle_)) {
        // The derived part is gone by now. With the link cut, messages sent by `DestroyWindow` go
        // to `DefWindowProcW` and not to this object.
        window->object = nullptr;
        DestroyWindow(handle_);
    }
}

WindowObject* WindowObject::find(HWND window) {
    const WindowRef target = find_window(window);
    return target ? target->object : nullptr;
}

HWND WindowObject::give_to_window(std::unique_ptr<WindowObject> object) {
    const WindowRef window = find_window(object->handle_);
    if (!window) {
        return {};
    }
    window->owned_object = std::move(object);
    return window->handle;
}

void WindowObject::register_class(std::u16string_view name, Factory factory) {
    window_system().factory.register_class(
        {.name = std::u16string(name), .factory = std::move(factory)});
}

void WindowObject::create(const WindowSpec& spec) { window_system().factory.create(*this, spec); }

LRESULT WindowObject::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcW(handle_, message, wparam, lparam);
}

LRESULT WindowObject::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const WindowRef target = find_window(window);
    if (!target || target->object == nullptr) {
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (message != WM_PAINT) {
        return target->object->on_message(message, wparam, lparam);
    }
    PAINTSTRUCT paint;
    BeginPaint(window, paint);
    // A reference of its own keeps the surface alive through `on_paint`, even if the window lets
    // go of it meanwhile.
    const std::shared_ptr<Surface> surface = target->surface;
    target->object->on_paint(*surface, paint);
    EndPaint(window, paint);
    return 0;
}

}  // namespace platform
