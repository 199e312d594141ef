/*
 * Paints small pictures as cairo paths, laid out on a 24 by 24 grid that the caller scales and
 * moves. draw_glyph sets round caps and joins, on which the shapes rely, then picks one routine.
 * Those routines expect an empty path and leave it empty, because their last stroke or fill clears
 * it. trace_rounded leaves the painting to its caller.
 */
#include "platform/shell/drawing/glyphs.h"

#include <algorithm>
#include <initializer_list>
#include <numbers>

namespace platform {
namespace {

constexpr double quarter_turn = std::numbers::pi / 2;

struct Spot {
    double x;
    double y;
};

void stroke_line(cairo_t* cairo, double width, std::initializer_list<Spot> spots) {
    for (const Spot& spot : spots) {
        // With no current point, cairo treats the first line_to as a move_to.
        cairo_line_to(cairo, spot.x, spot.y);
    }
    cairo_set_line_width(cairo, width);
    cairo_stroke(cairo);
}

void fill_softly(cairo_t* cairo) {
    cairo_close_path(cairo);
    // Keeps the path so that the stroke can follow the same outline, which grows the shape by 0.8
    // all round and softens its corners.
    cairo_fill_preserve(cairo);
    cairo_set_line_width(cairo, 1.6);
    cairo_stroke(cairo);
}

void draw_phone(cairo_t* cairo) {
    cairo_move_to(cairo, 4.5, 4.5);
    cairo_line_to(cairo, 8, 4.5);
    cairo_line_to(cairo, 9.2, 8.4);
    cairo_line_to(cairo, 6.9, 10.6);
    cairo_curve_to(cairo, 8.3, 13.5, 10.5, 15.7, 13.4, 17.1);
    cairo_line_to(cairo, 15.6, 14.8);
    cairo_line_to(cairo, 19.5, 16);
    cairo_line_to(cairo, 19.5, 19.5);
    cairo_curve_to(cairo, 11.2, 19.8, 4.2, 12.8, 4.5, 4.5);
    fill_softly(cairo);
}

void draw_person(cairo_t* cairo) {
    cairo_arc(cairo, 12, 7.5, 4.2, 0, 4 * quarter_turn);
    cairo_fill(cairo);
    cairo_move_to(cairo, 5, 19.5);
    cairo_curve_to(cairo, 5.5, 12.8, 18.5, 12.8, 19, 19.5);
    fill_softly(cairo);
}

void draw_keyboard(cairo_t* cairo) {
    constexpr double line = 1.3;
    trace_rounded(cairo, 1.5, 5.5, 21, 13, 2.5);
    cairo_set_line_width(cairo, line);
    cairo_stroke(cairo);
    for (const double y : {9.0, 12.0}) {
        for (const double x : {5.5, 8.75, 12.0, 15.25, 18.5}) {
            // A dash of 0.4 plus the round caps of a 1.3 wide line gives a key 1.7 wide.
            stroke_line(cairo, line, {{x - 0.2, y}, {x + 0.2, y}});
        }
    }
    stroke_line(cairo, line, {{8, 15.2}, {16, 15.2}});
}

}  // namespace

void draw_glyph(cairo_t* cairo, Glyph glyph) {
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    switch (glyph) {
    case Glyph::Check: stroke_line(cairo, 2.8, {{5, 12.5}, {10, 17.5}, {19, 7}}); break;
    case Glyph::Chevron: stroke_line(cairo, 2.4, {{9.5, 6}, {15.5, 12}, {9.5, 18}}); break;
    case Glyph::Phone: draw_phone(cairo); break;
    case Glyph::Person: draw_person(cairo); break;
    case Glyph::Keyboard: draw_keyboard(cairo); break;
    }
}

void trace_rounded(cairo_t* cairo, double x, double y, double width, double height, double radius) {
    if (width <= 0 || height <= 0) {
        return;
    }
    // Larger arcs would overlap: a 20 by 10 rectangle with radius 8 gets 5.
    radius = std::min({radius, width / 2, height / 2});
    const double left = x + radius;
    const double top = y + radius;
    const double right = x + width - radius;
    const double bottom = y + height - radius;

    cairo_new_sub_path(cairo);
    double angle = 0;
    // Angles grow from positive x towards positive y, clockwise on screen, so the bottom right
    // corner comes first. cairo joins each arc to the last with a straight side.
    for (const Spot& center : {Spot{right, bottom}, {left, bottom}, {left, top}, {right, top}}) {
        cairo_arc(cairo, center.x, center.y, radius, angle, angle + quarter_turn);
        angle += quarter_turn;
    }
    cairo_close_path(cairo);
}

}  // namespace platform
