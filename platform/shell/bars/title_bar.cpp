/*
 * Shows a title at the top of the screen and, while there is a target window, a Done button at the
 * right. The target handle alone decides whether the button is drawn, described and tappable, so
 * these cannot disagree. A tap and a key both lead to `press_done`.
 */
#include "platform/shell/bars/title_bar.h"

#include <utility>

#include "platform/api/shell.h"
#include "platform/graphics/rect.h"
#include "platform/shell/drawing/painter.h"

namespace platform {
namespace {

constexpr std::u16string_view tray_name = u"tray";
constexpr std::size_t done_button = 0;

RECT title_bar_area() { return {0, 0, screen_profile().width, screen_profile().bar_height()}; }

}  // namespace

TitleBar::TitleBar() {
    create({.area = title_bar_area(), .traits = {.layer = Layer::Bars}, .class_name = tray_name});
    SetWindowTextW(handle(), tray_name);
}

// No Done target is set here, so the bar shows its title alone until `show` is called.
TitleBar::TitleBar(HWND screen, std::u16string title) : title_(std::move(title)) {
    create({.area = title_bar_area(), .parent = screen, .traits = {.layer = Layer::Modal}});
}

void TitleBar::show(std::u16string title, HWND done_target) {
    title_ = std::move(title);
    done_target_ = done_target;
    invalidate();
}

void TitleBar::describe(ShellContents& contents) const {
    contents.title = title_;
    // Assigned in both cases, so that a button from an earlier description does not linger.
    contents.done_button = has_done_button() ? std::optional(to_screen(done_area())) : std::nullopt;
}

void TitleBar::paint(Painter& painter) {
    painter.fill(client_area(), colors::bar);
    RECT title_box = inset(client_area(), dp(10), 0);
    if (has_done_button()) {
        const RECT button = inset(done_area(), dp(5), dp(4));
        painter.fill(button, is_pressed(done_button) ? colors::bar_pressed : colors::accent,
                     height_of(button));
        painter.glyph(Glyph::Check, centered_square(button, dp(14)), colors::surface);
        // Ends the title where the tap area begins, so long text does not run under the button.
        title_box.right = done_area().left;
    }
    painter.text(title_, fonts::label, title_box, colors::bar_text);
}

TouchWindow::Target TitleBar::target_at(POINT point) const {
    return has_done_button() && contains(done_area(), point) ? Target(done_button) : std::nullopt;
}

// A disabled target gets nothing. The message is posted, so this returns before the target has
// handled it.
void TitleBar::press_done() const {
    if (IsWindowEnabled(done_target_)) {
        PostMessageW(done_target_, WM_COMMAND, IDOK, 0);
    }
}

// The tap area takes the full height of the bar and is larger than the button drawn inside it.
RECT TitleBar::done_area() const {
    RECT area = client_area();
    area.left = area.right - dp(44);
    return area;
}

}  // namespace platform
