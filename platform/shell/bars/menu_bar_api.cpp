/*
 * Implements the API calls through which a program gets a menu bar, adds images to it and loads
 * bitmaps. Ids are looked up in the built-in resources, so the module arguments are ignored.
 */
#include "platform/api/gdi.h"
#include "platform/api/menu_bar.h"
#include "platform/graphics/graphics.h"
#include "platform/shell/bars/menu_bar_window.h"
#include "platform/shell/shell.h"

using platform::MenuBarWindow;

bool SHCreateMenuBar(SHMENUBARINFO& info) {
    platform::Shell* shell = platform::Shell::current();
    auto resource = platform::find_menu_bar_resource(info.nToolBarId);
    // All checks come before the window is made, so on failure no bar exists and `info.hwndMB`
    // keeps its old value.
    if (!shell || !resource || !platform::window_exists(info.hwndParent)) {
        return false;
    }
    info.hwndMB = platform::WindowObject::give_to_window(
        std::make_unique<MenuBarWindow>(info.hwndParent, std::move(*resource)));
    shell->add_menu_bar(info.hwndMB);
    return true;
}

int CommandBar_AddBitmap(HWND bar, HINSTANCE /*module*/, int resource_id, int count, int width,
                         int height) {
    auto* window = platform::window_as<MenuBarWindow>(bar);
    const auto strip = platform::find_bitmap_resource(resource_id);
    // Returns the index of the first new image, for use as `iBitmap`, or -1 if the bar or the
    // strip is not found.
    return window && strip ? window->add_images(*strip, count, width, height) : -1;
}

HBITMAP LoadBitmapW(HINSTANCE /*module*/, int resource_id) {
    platform::Graphics* graphics = platform::Graphics::current();
    auto pixels = platform::find_bitmap_resource(resource_id);
    return graphics && pixels ? graphics->create_bitmap(std::move(*pixels)) : HBITMAP{};
}
