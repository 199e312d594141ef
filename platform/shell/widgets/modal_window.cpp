/*
 * Opens a window above the program, directs input to it and keeps it listed with the shell for as
 * long as the object lives. Closing only ends the grab and hides the window; the destructor takes
 * it off the list.
 */
#include "platform/shell/widgets/modal_window.h"

#include "platform/shell/drawing/theme.h"
#include "platform/shell/shell.h"

namespace platform {

ModalWindow::ModalWindow(Kind kind) {
    const DeviceProfile& profile = screen_profile();
    const bool overlay = kind == Kind::Overlay;
    create({.area = overlay ? RECT{0, 0, profile.width, profile.height} : profile.work_area(),
            .traits = {.layer = Layer::Modal, .translucent = overlay}});
    // Needs the handle, so it has to follow `create`.
    grab_.emplace(handle());
    Shell::current()->add_modal_window(*this);
}

ModalWindow::~ModalWindow() { Shell::current()->remove_modal_window(*this); }

void ModalWindow::close() {
    grab_->end();
    // A close request goes on outwards before `run` returns, and may ask its question over this.
    ShowWindow(handle(), SW_HIDE);
}

LRESULT ModalWindow::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CLOSE) {
        on_close_request();
        // Handled here even when refused, so that no default handling gets to close the window.
        return 0;
    }
    return TouchWindow::on_message(message, wparam, lparam);
}

}  // namespace platform
