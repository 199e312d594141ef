#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/api/windows.h"

namespace platform {

class Surface;

/// Top-level windows lie in these layers, bottom first; within one, the window shown last is on
/// top. Only the program's windows are ever activated or enumerated.
enum class Layer { Program, Bars, Modal, Notices };

/// What sets the shell's windows apart from the program's.
struct WindowTraits {
    /// Means nothing for a child.
    Layer layer = Layer::Program;
    /// The surface's alpha, premultiplied, is blended over what lies beneath. The area to be
    /// painted starts out clear.
    bool translucent = false;
    /// When false the pointer goes through to what lies beneath.
    bool takes_pointer = true;
};

struct WindowSpec {
    /// On the screen, or for a child within its parent.
    RECT area;
    /// `WS_VISIBLE` and `WS_CHILD` matter.
    DWORD style = WS_VISIBLE;
    /// A child's parent or a top-level window's owner.
    HWND parent{};
    WindowTraits traits;
    /// What `GetClassNameW` says of an object's window; the class need not be registered.
    std::u16string_view class_name;
};

/// The base of an object that is a window's procedure. The device's calls all work on `handle()`.
class WindowObject {
public:
    using Factory = std::function<std::unique_ptr<WindowObject>()>;

    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;
    /// Destroys the window, which sends this object nothing more.
    virtual ~WindowObject();

    /// Stale once the window is destroyed, which its parent or owner may do at any time.
    HWND handle() const { return handle_; }

    /// The object behind a window, or null.
    static WindowObject* find(HWND window);

    /// Lets the object live as long as its window, and through any message that it is handling.
    static HWND give_to_window(std::unique_ptr<WindowObject> object);

    /// `CreateWindowExW` of this class gives each new window an object from `factory`, which does
    /// not call `create`.
    static void register_class(std::u16string_view name, Factory factory);

protected:
    WindowObject() = default;

    /// Makes the window; call it once. It is safe in a constructor, but messages that it sends
    /// reach only what has been constructed.
    void create(const WindowSpec& spec);

    /// Every message but `WM_PAINT`. The default is `DefWindowProcW`, which keeps the window's
    /// text.
    virtual LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam);

    /// `surface` is as large as the window and keeps its pixels; `paint.hdc` draws on it, clipped
    /// to `paint.rcPaint`, which is all that has to be painted.
    virtual void on_paint(Surface& surface, const PAINTSTRUCT& paint) = 0;

private:
    friend class WindowFactory;

    static LRESULT procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    HWND handle_{};
};

}  // namespace platform
