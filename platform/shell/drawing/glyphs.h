#pragma once

#include <cairo.h>

namespace platform {

enum class Glyph { Check, Chevron, Phone, Person, Keyboard };

/// Glyphs are designed in a square of this side.
constexpr double glyph_grid = 24;

/// Draws with the current source, on the grid that starts at the origin.
void draw_glyph(cairo_t* cairo, Glyph glyph);

/// Adds a rectangle with round corners to the path. Too large a radius gives round ends.
void trace_rounded(cairo_t* cairo, double x, double y, double width, double height, double radius);

}  // namespace platform
