/*
 * Lets a program edit a button bar through toolbar messages. `on_message` unpacks each message and
 * passes it to a method that changes the inherited button list and then invalidates the window,
 * because the base class paints from that list. Images are added separately and must be there
 * before a button that refers to them is inserted, since the button takes its image at that
 * moment.
 */
#include "platform/shell/bars/menu_bar_window.h"

#include <algorithm>
#include <utility>

#include "platform/api/input.h"
#include "platform/graphics/rect.h"
#include "platform/graphics/surface.h"
#include "platform/shell/menus/menu.h"

namespace platform {
namespace {

std::u16string caption_from(const char16_t* text) { return text ? without_mnemonic(text) : u""; }

bool is_enabled(BYTE state) { return (state & TBSTATE_ENABLED) != 0; }

}  // namespace

MenuBarWindow::MenuBarWindow(HWND owner, MenuBarResource resource)
    : ButtonBar(owner, Layer::Bars, resource.style, std::move(resource.buttons)) {}

// Comparing widths is enough to tell the two states apart, as the inactive width is 0. A call that
// changes nothing moves no window.
void MenuBarWindow::set_active(bool active) {
    const RECT area = active ? screen_area() : RECT{};
    if (width_of(area) != width_of(client_area())) {
        MoveWindow(handle(), area.left, area.top, width_of(area), height_of(area), true);
    }
}

// Indexes continue from earlier calls: if 3 images are held, the next strip's first image gets
// index 3. Held images are never removed, so indexes given out stay valid.
int MenuBarWindow::add_images(const Surface& strip, int count, int width, int height) {
    const auto first = static_cast<int>(images_.size());
    for (int index = 0; index < count; ++index) {
        auto image = std::make_shared<Surface>(width, height);
        // Frames lie side by side, so with a width of 16 the frame at index 2 is copied from x =
        // 32.
        image->copy({}, strip, rect_at({index * width, 0}, width, height));
        images_.push_back(std::move(image));
    }
    return first;
}

LRESULT MenuBarWindow::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case TB_BUTTONCOUNT: return std::ssize(buttons());
    case TB_INSERTBUTTONW: return insert_button(wparam, *from_lparam<const TBBUTTON>(lparam));
    case TB_DELETEBUTTON: return delete_button(wparam);
    case TB_SETBUTTONINFO:
        return change_button(static_cast<int>(wparam), *from_lparam<const TBBUTTONINFO>(lparam));
    case SHCMBM_OVERRIDEKEY:
        if (wparam == VK_TBACK) {
            const WORD mask = LOWORD(lparam);
            // The low word selects the bits to change and the high word holds their new values.
            // With 3 stored, a mask of 1 and a value of 0 leave 2.
            back_override_ = LOWORD((back_override_ & ~mask) | (HIWORD(lparam) & mask));
        }
        return 0;
    default: return ButtonBar::on_message(message, wparam, lparam);
    }
}

bool MenuBarWindow::insert_button(std::size_t index, const TBBUTTON& source) {
    // An index outside the held images, negative ones included, gives a button without an image.
    const bool has_image = source.iBitmap >= 0 && source.iBitmap < std::ssize(images_);
    const bool drops_down = (source.fsStyle & (BTNS_DROPDOWN | BTNS_WHOLEDROPDOWN)) != 0;
    // A position past the end appends the button.
    const auto position = static_cast<std::ptrdiff_t>(std::min(index, buttons().size()));
    buttons().insert(buttons().begin() + position,
                     {.caption = caption_from(source.iString),
                      .command = source.idCommand,
                      .enabled = is_enabled(source.fsState),
                      .is_separator = (source.fsStyle & TBSTYLE_SEP) != 0,
                      .drop_down = drops_down ? source.dwData : HMENU{},
                      .image = has_image ? images_[source.iBitmap] : nullptr});
    invalidate();
    return true;
}

bool MenuBarWindow::delete_button(std::size_t index) {
    if (index >= buttons().size()) {
        return false;
    }
    buttons().erase(buttons().begin() + static_cast<std::ptrdiff_t>(index));
    invalidate();
    return true;
}

// Finds the button by command, not by position, and changes the first match if several share it.
// Only the fields named in `dwMask` are touched.
bool MenuBarWindow::change_button(int command, const TBBUTTONINFO& change) {
    const auto button = std::ranges::find(buttons(), command, &BarButton::command);
    if (button == buttons().end()) {
        return false;
    }
    if ((change.dwMask & TBIF_TEXT) != 0) {
        button->caption = caption_from(change.pszText);
    }
    if ((change.dwMask & TBIF_STATE) != 0) {
        button->enabled = is_enabled(change.fsState);
    }
    if ((change.dwMask & TBIF_COMMAND) != 0) {
        // From now on the button answers only to the new command, so later changes must use that
        // one.
        button->command = change.idCommand;
    }
    invalidate();
    return true;
}

}  // namespace platform
