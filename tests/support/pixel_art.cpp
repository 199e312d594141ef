/*
 * Converts between pictures written as rows of characters and real surfaces, so that tests can
 * draw and compare images as text. '#' is black and '.' is white. Another symbol gets a colour
 * with its own character code in the red byte, which is how `symbol_of` finds it again.
 */
#include "tests/support/pixel_art.h"

#include <algorithm>

#include "platform/graphics/rect.h"
#include "tools/skin_compiler/image.h"

namespace test {

using platform::Pixel;
using platform::Surface;

namespace {

// Index 0 is the lowest byte, blue; 1 is green and 2 is red.
BYTE byte_of(Pixel pixel, unsigned index) { return static_cast<BYTE>(pixel >> (8 * index)); }

char symbol_of(Pixel pixel) {
    // The red byte is only a guess at the symbol, so each candidate is turned back into a pixel
    // and compared. Alpha is forced to opaque first, so transparency does not affect the symbol.
    for (const char symbol : {'#', '.', static_cast<char>(byte_of(pixel, 2))}) {
        if (pixel_of(symbol) == (pixel | platform::alpha_bits)) {
            return symbol;
        }
    }
    return '?';
}

}  // namespace

Pixel pixel_of(char symbol) {
    switch (symbol) {
    case '#': return platform::opaque_pixel(0, 0, 0);
    case '.': return platform::opaque_pixel(255, 255, 255);
    // 'A' (0x41) becomes red 0x41, green 0x80 and blue 0xBE, its complement.
    default: return platform::opaque_pixel(symbol, 0x80, static_cast<BYTE>(~symbol));
    }
}

Surface surface_of(const Art& art) {
    // The art needs at least one row, and the first sets the width for all.
    Surface surface(static_cast<int>(art.front().size()), static_cast<int>(art.size()));
    for (int y = 0; y < surface.height(); ++y) {
        std::ranges::transform(art[y], surface.row(y).begin(), pixel_of);
    }
    return surface;
}

Art art_of(const Surface& surface) {
    Art art(surface.height(), std::string(surface.width(), ' '));
    for (int y = 0; y < surface.height(); ++y) {
        std::ranges::transform(surface.row(y), art[y].begin(), symbol_of);
    }
    return art;
}

std::string bmp_of(const Surface& surface) {
    skin_compiler::Image image{surface.width(), surface.height(), {}};
    for (const Pixel pixel : surface.pixels()) {
        image.pixels.push_back({byte_of(pixel, 2), byte_of(pixel, 1), byte_of(pixel, 0)});
    }
    return skin_compiler::color_bmp(image);
}

RECT ink_bounds(const Surface& surface) {
    // Starts inside out, so the first ink pixel sets every edge: one at 3,2 gives {3, 2, 4, 3}.
    // Without ink it stays empty and becomes a zero RECT below.
    RECT ink{surface.width(), surface.height(), 0, 0};
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (symbol_of(surface.row(y)[x]) != '.') {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       y + 1};
            }
        }
    }
    return platform::is_empty(ink) ? RECT{} : ink;
}

}  // namespace test
