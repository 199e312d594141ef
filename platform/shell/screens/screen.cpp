/*
 * Frames a page with a title bar and a soft key bar, and hands commands to the derived page. Both
 * bars take this window's handle, which exists by then because the base class creates the window
 * first.
 */
#include "platform/shell/screens/screen.h"

#include <utility>

namespace platform {

Screen::Screen(std::u16string title, BarButton left_key, BarButton right_key)
    : ModalWindow(Kind::Page),
      title_bar_(handle(), std::move(title)),
      soft_keys_(handle(), Layer::Modal, BarStyle::SoftKeys,
                 {std::move(left_key), std::move(right_key)}) {}

void Screen::describe(ShellContents& contents) const {
    title_bar_.describe(contents);
    soft_keys_.describe(contents);
    contents.rows = rows();
    for (ShownItem& row : contents.rows) {
        row.area = to_screen(row.area);
    }
}

LRESULT Screen::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
    // A high word of 0 marks a menu item or a button click; other notifications go on to the base
    // class.
    if (message == WM_COMMAND && HIWORD(wparam) == 0) {
        on_command(LOWORD(wparam));
        return 0;
    }
    return ModalWindow::on_message(message, wparam, lparam);
}

}  // namespace platform
