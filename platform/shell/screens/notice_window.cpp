/*
 * Shows a short text in a rounded box, centred near the bottom of the work area, until a timer
 * destroys the window. The constructor wraps the text to find the window's size, and `paint` wraps
 * it again through the same `lay_out`, so that the line breaks match the size.
 */
#include "platform/shell/screens/notice_window.h"

#include "platform/graphics/rect.h"
#include "platform/shell/drawing/painter.h"

namespace platform {
namespace {

constexpr WPARAM expiry_timer = 1;
constexpr UINT lifetime_ms = 3000;
constexpr int max_lines = 4;

int padding() { return dp(14); }

TextLayout lay_out(std::u16string_view text) {
    // Takes off the padding inside the box and dp(8) outside it on each side, so that even the
    // widest box keeps clear of the screen's edges.
    const int width = screen_profile().width - 2 * (dp(8) + padding());
    return TextLayout::wrapped(text, fonts::body, width, max_lines, Align::Center);
}

}  // namespace

NoticeWindow::NoticeWindow(std::u16string_view text) : text_(text) {
    const TextLayout layout = lay_out(text_);
    const RECT work_area = screen_profile().work_area();
    const int width = layout.width() + 2 * padding();
    const int height = layout.height() + padding();
    const POINT position{(work_area.right - width) / 2, work_area.bottom - dp(10) - height};
    create({.area = rect_at(position, width, height),
            .traits = {.layer = Layer::Notices, .translucent = true, .takes_pointer = false}});
    SetTimer(handle(), expiry_timer, lifetime_ms);
}

void NoticeWindow::paint(Painter& painter) {
    painter.fill(client_area(), colors::bar_pressed, dp(16));
    painter.text(lay_out(text_), client_area(), colors::bar_text, Align::Center);
}

LRESULT NoticeWindow::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
    // The expiry timer is the only one that this class sets, so its id is not checked.
    if (message == WM_TIMER) {
        DestroyWindow(handle());
        return 0;
    }
    return ShellWindow::on_message(message, wparam, lparam);
}

}  // namespace platform
