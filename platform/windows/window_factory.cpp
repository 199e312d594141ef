/*
 * Makes windows, from a registered class or around an existing object, and takes them apart again.
 * Both ways of creation end in `add`, which enters the window in the tree, where it gets its
 * handle, and opens its mail address before it sends the first message. `destroy` sends its
 * messages while the handle can still be found, then clears timers, mail and input, and leaves the
 * tree last. Handlers run in the midst of both and may destroy windows themselves.
 */
#include "platform/windows/window_factory.h"

#include <algorithm>
#include <utility>

#include "platform/kernel/names.h"
#include "platform/windows/placement.h"
#include "platform/windows/window_system.h"

namespace platform {

bool WindowFactory::register_class(WindowClass window_class) {
    if (find_class(window_class.name) != nullptr) {
        return false;
    }
    classes_.push_back(std::move(window_class));
    return true;
}

HWND WindowFactory::create(std::u16string_view class_name, std::u16string_view text,
                           const WindowSpec& spec) {
    const WindowClass* const window_class = find_class(class_name);
    if (window_class == nullptr) {
        return {};
    }
    const auto window = std::make_shared<Window>();
    window->class_name = window_class->name;
    window->class_style = window_class->style;
    window->procedure = window_class->procedure;
    window->text = text;
    if (window_class->factory) {
        window->owned_object = window_class->factory();
        window->object = window->owned_object.get();
    }
    return add(window, spec);
}

void WindowFactory::create(WindowObject& object, const WindowSpec& spec) {
    const auto window = std::make_shared<Window>();
    window->class_name = spec.class_name;
    window->object = &object;
    add(window, spec);
}

void WindowFactory::destroy(const WindowRef& window) {
    // Set before anything is sent, so that a second `DestroyWindow` from a handler stops here, and
    // `add` refuses new children and owned windows from now on.
    if (std::exchange(window->being_destroyed, true)) {
        return;
    }
    const HWND handle = window->handle;
    // `owned_by` returns a copy, which stays whole while the loop shortens the tree's own list.
    for (const HWND owned : system_.tree.owned_by(handle)) {
        DestroyWindow(owned);
    }
    ShowWindow(handle, SW_HIDE);
    withdraw(*window);
    SendMessageW(handle, WM_DESTROY, 0, 0);
    // Copied, because each child erases itself from `children` as it goes. Unlike owned windows,
    // children outlast this window's `WM_DESTROY`, so its handler can still reach them.
    for (const HWND child : std::vector(window->children)) {
        DestroyWindow(child);
    }
    system_.other_instances.on_destroyed(*window);
    system_.timers.kill_all(handle);
    system_.mailbox.close_address(handle);
    system_.input.drop_messages(handle);
    system_.tree.remove(*window);
}

// The pointer holds only until the next registration, which may move the vector's elements.
// `create` is done with it before `add` sends messages.
const WindowClass* WindowFactory::find_class(std::u16string_view name) const {
    const auto found = std::ranges::find_if(classes_, [&](const WindowClass& known) {
        return fold_case(known.name) == fold_case(name);
    });
    return found == classes_.end() ? nullptr : &*found;
}

HWND WindowFactory::add(const WindowRef& window, const WindowSpec& spec) {
    // The window starts hidden whatever the caller asked for; `ShowWindow` below shows it once it
    // has had `WM_CREATE` and its size.
    window->style = spec.style & ~WS_VISIBLE;
    window->parent = spec.parent;
    const WindowRef parent = system_.tree.find(spec.parent);
    // A child must have a living parent. A top-level window may do without an owner, but not name
    // one that is stale or being destroyed.
    if ((window->is_child() || spec.parent != HWND{}) && (!parent || parent->being_destroyed)) {
        return {};
    }
    window->traits = spec.traits;
    system_.tree.add(window);
    const HWND handle = window->handle;
    system_.mailbox.open_address(handle);
    system_.other_instances.on_created(*window);
    if (window->object != nullptr) {
        // Both must be set before the first message, as the object's handlers work on `handle_`.
        window->object->handle_ = handle;
        window->procedure = WindowObject::procedure;
    }

    set_area(*window, spec.area);
    SendMessageW(handle, WM_CREATE, 0, 0);
    send_size(*window);
    if ((spec.style & WS_VISIBLE) != 0) {
        ShowWindow(handle, SW_SHOW);
    }
    // A handler may have destroyed the window during the messages above; the caller then gets null
    // instead of a stale handle.
    return system_.tree.find(handle) ? handle : HWND{};
}

}  // namespace platform

using namespace platform;

bool RegisterClassW(const WNDCLASSW& window_class) {
    return has_windows() &&
           window_system().factory.register_class({std::u16string(window_class.lpszClassName),
                                                   window_class.style, window_class.lpfnWndProc});
}

// The program's icon is a shipped file, for the desktop; the module holds none.
HICON LoadIconW(HINSTANCE /*module*/, int /*resource_id*/) { return {}; }

HWND CreateWindowExW(DWORD /*extended_style*/, std::u16string_view class_name,
                     std::u16string_view title, DWORD style, int x, int y, int width, int height,
                     HWND parent, HINSTANCE /*module*/) {
    if (!has_windows()) {
        return {};
    }
    const RECT work_area = window_system().profile.work_area();
    // `x` alone decides for both coordinates, and `width` for both sizes. With a work area from
    // (0, 26) to (240, 294) and both left to default, the window lies at (0, 26) and measures 240
    // by 268, whatever `y` and `height` say.
    const POINT position = x == CW_USEDEFAULT ? POINT{work_area.left, work_area.top} : POINT{x, y};
    const RECT area = width == CW_USEDEFAULT
                          ? rect_at(position, width_of(work_area), height_of(work_area))
                          : rect_at(position, width, height);
    return window_system().factory.create(class_name, title, {area, style, parent});
}

bool DestroyWindow(HWND window) {
    const WindowRef target = find_window(window);
    if (target) {
        window_system().factory.destroy(target);
    }
    return target != nullptr;
}
