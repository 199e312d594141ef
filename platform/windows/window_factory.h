#pragma once

#include <string_view>
#include <vector>

#include "platform/windows/window.h"

namespace platform {

struct WindowSystem;

/// Keeps the window classes, and brings windows into and out of the system.
class WindowFactory {
public:
    explicit WindowFactory(WindowSystem& system) : system_(system) {}

    /// False when the name, ignoring case, is taken.
    bool register_class(WindowClass window_class);

    /// Null for an unknown class or a stale parent.
    HWND create(std::u16string_view class_name, std::u16string_view text, const WindowSpec& spec);
    void create(WindowObject& object, const WindowSpec& spec);

    void destroy(const WindowRef& window);

private:
    const WindowClass* find_class(std::u16string_view name) const;
    HWND add(const WindowRef& window, const WindowSpec& spec);

    WindowSystem& system_;
    std::vector<WindowClass> classes_;
};

}  // namespace platform
