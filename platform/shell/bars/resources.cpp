/*
 * Supplies the menu bars and bitmaps that programs ask for by id, built in code at each request.
 * Bars come as a style with placeholder buttons, and bitmaps as a strip of square glyphs drawn on
 * the bar's own colour, so that they blend in when painted on a bar.
 */
#include "platform/shell/bars/resources.h"

#include <array>

#include "platform/api/menu_bar.h"
#include "platform/graphics/rect.h"
#include "platform/shell/drawing/painter.h"

namespace platform {
namespace {

/// The program has five bars of each kind, with consecutive ids.
constexpr UINT bars_of_a_kind = 5;
constexpr UINT first_toolbar = 117;
constexpr UINT first_soft_key_bar = 1117;

// The placeholders' commands matter even before they are renamed, because `TB_SETBUTTONINFO` finds
// a button by its command.
constexpr int left_placeholder = 40000;
constexpr int right_placeholder = 40001;
constexpr int toolbar_placeholder = 40011;

constexpr int small_toolbar_images = 115;
constexpr int large_toolbar_images = 125;

// The upper end is exclusive: from 117 on, the ids 117 to 121 match and 122 does not.
bool is_of_kind(UINT id, UINT first) { return id >= first && id < first + bars_of_a_kind; }

// Captions stay empty, so such a bar shows no text until the program sets some.
MenuBarResource soft_keys(int left_command, int right_command) {
    return {BarStyle::SoftKeys, {{.command = left_command}, {.command = right_command}}};
}

Surface draw_toolbar_images(int side) {
    constexpr std::array glyphs{Glyph::Person, Glyph::Phone, Glyph::Check};
    // One square per glyph, so a side of 16 gives a strip of 48 by 16. Callers have to cut it with
    // the same side.
    Surface strip(side * static_cast<int>(glyphs.size()), side);
    {
        Painter painter(strip);
        painter.fill(strip.bounds(), colors::bar);
        RECT square{0, 0, side, side};
        for (const Glyph glyph : glyphs) {
            painter.glyph(glyph, square, colors::bar_text);
            square = moved(square, {side, 0});
        }
    }
    return strip;
}

}  // namespace

std::optional<MenuBarResource> find_menu_bar_resource(UINT id) {
    if (id == IDR_SOFT_KEY_BAR) {
        return soft_keys(IDM_LEFT_SOFT_KEY, IDM_RIGHT_SOFT_KEY);
    }
    if (is_of_kind(id, first_soft_key_bar)) {
        return soft_keys(left_placeholder, right_placeholder);
    }
    if (is_of_kind(id, first_toolbar)) {
        return MenuBarResource{BarStyle::Toolbar, {{u"Empty", toolbar_placeholder}}};
    }
    return std::nullopt;
}

std::optional<Surface> find_bitmap_resource(int id) {
    switch (id) {
    case small_toolbar_images: return draw_toolbar_images(16);
    case large_toolbar_images: return draw_toolbar_images(32);
    default: return std::nullopt;
    }
}

}  // namespace platform
