/*
 * Paints a fixed picture of a keyboard with a hint where an on-screen keyboard would be; it
 * handles no input of its own.
 */
#include "platform/shell/bars/input_panel.h"

#include "platform/shell/drawing/painter.h"

namespace platform {

InputPanel::InputPanel() { create({.area = screen_area(), .traits = {.layer = Layer::Bars}}); }

RECT InputPanel::screen_area() {
    RECT area = screen_profile().work_area();
    // The panel stands on the bottom of the work area, directly above the strip that `ButtonBar`
    // takes.
    area.top = area.bottom - screen_profile().input_panel_height();
    return area;
}

void InputPanel::paint(Painter& painter) {
    const RECT area = client_area();
    painter.fill(area, colors::bar);
    painter.fill(inset(area, dp(6), dp(6)), colors::bar_pressed, large_radius());
    painter.glyph(Glyph::Keyboard, centered_square({0, dp(14), area.right, dp(48)}, dp(34)),
                  colors::bar_text);
    painter.text(u"Type on your keyboard", fonts::caption, {0, dp(46), area.right, dp(64)},
                 colors::bar_text, Align::Center);
}

}  // namespace platform
