/*
 * Reads the looks of a button's states from the skin, filling gaps from a fallback look.
 */
#include "toolkit/controls/button_looks.h"

#include "foundation/kerno/text.h"
#include "toolkit/controls/control.h"

namespace vestor {

void Look::load(const Control& control, std::u16string_view key, const Look* fallback) {
    const Look defaults = fallback != nullptr ? *fallback : Look{};
    // Each part falls back on its own, so a skin may change just the colour of a state.
    picture = control.get_picture(key, defaults.picture);
    font = control.get_font(key, defaults.font);
    color = control.get_color(key, defaults.color);
}

void ButtonLooks::load(const Control& control, std::u16string_view prefix) {
    // Has to be loaded first, because the other three take their defaults from it.
    normal.load(control, kerno::concat(prefix, "Normal"));
    pressed.load(control, kerno::concat(prefix, "Pressed"), &normal);
    highlighted.load(control, kerno::concat(prefix, "Highlighted"), &normal);
    disabled.load(control, kerno::concat(prefix, "Disabled"), &normal);
}

}  // namespace vestor
