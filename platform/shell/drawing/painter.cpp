/*
 * Draws on one surface through a cairo context that lives as long as the painter. Shapes set their
 * colour, trace a path and fill it, so nothing relies on the colour of an earlier call. Glyphs
 * also change the transform, which a Clip puts back. Images bypass cairo and write to the surface
 * directly.
 */
#include "platform/shell/drawing/painter.h"

#include "platform/graphics/rect.h"

namespace platform {

// The save also covers source, transform and line style, so the destructor undoes changes made to
// those meanwhile. Nested clips must end in reverse order.
Painter::Clip::Clip(Painter& painter, const RECT& area) : cairo_(painter.cairo_.get()) {
    cairo_save(cairo_);
    cairo_rectangle(cairo_, area.left, area.top, width_of(area), height_of(area));
    cairo_clip(cairo_);
}

Painter::Clip::~Clip() { cairo_restore(cairo_); }

Painter::Painter(Surface& surface)
    : surface_(surface), cairo_(paint_on(surface, CAIRO_FORMAT_ARGB32)) {}

void Painter::fill(const RECT& area, Pixel color, int radius) {
    use(color);
    trace_rounded(cairo_.get(), area.left, area.top, width_of(area), height_of(area), radius);
    cairo_fill(cairo_.get());
}

// The full width is too large a radius on purpose: trace_rounded cuts it to half, which makes a
// circle.
void Painter::circle(const RECT& square, Pixel color) { fill(square, color, width_of(square)); }

void Painter::card(const RECT& area, int radius) {
    constexpr double darkest = 0.2;
    const int reach = dp(10);
    const int drop = dp(2);

    // Rings of one pixel that fade outwards: far cheaper than a blur.
    cairo_set_line_width(cairo_.get(), 1);
    for (int ring = 0; ring < reach; ++ring) {
        const double nearness = 1 - static_cast<double>(ring) / reach;
        // The half pixel centres the line on a pixel row. With a drop of 2, ring 0 has a spread of
        // -1.5 and shows only just below the card; its other sides are covered by the fills that
        // follow.
        const double spread = ring - drop + 0.5;
        cairo_set_source_rgba(cairo_.get(), 0, 0, 0, darkest * nearness * nearness * nearness);
        trace_rounded(cairo_.get(), area.left - spread, area.top + drop - spread,
                      width_of(area) + 2 * spread, height_of(area) + 2 * spread, radius + spread);
        cairo_stroke(cairo_.get());
    }
    fill(area, colors::hairline, radius);
    // Leaves a border of one pixel; the smaller radius keeps both curves concentric.
    fill(inset(area, 1, 1), colors::surface, radius - 1);
}

void Painter::glyph(Glyph glyph, const RECT& square, Pixel color) {
    const double scale = width_of(square) / glyph_grid;
    const Clip clip(*this, square);
    use(color);
    // Moving before scaling keeps the offset in surface pixels.
    cairo_translate(cairo_.get(), square.left, square.top);
    cairo_scale(cairo_.get(), scale, scale);
    draw_glyph(cairo_.get(), glyph);
}

void Painter::image(const Surface& image, POINT position) {
    cairo_surface_t* target = cairo_get_target(cairo_.get());
    // cairo must finish its pending drawing before the pixels change behind its back, and be told
    // afterwards that they did.
    cairo_surface_flush(target);
    surface_.copy(position, image, image.bounds());
    cairo_surface_mark_dirty(target);
}

void Painter::text(std::u16string_view text, Font font, const RECT& box, Pixel color, Align align) {
    if (!text.empty()) {
        this->text(TextLayout::wrapped(text, font, width_of(box), 1), box, color, align);
    }
}

void Painter::text(const TextLayout& layout, const RECT& box, Pixel color, Align align) {
    const int slack = width_of(box) - layout.width();
    // In a box of 100, a text 60 wide is indented by 20 when centred and by 40 at the right.
    const int indent = align == Align::Left ? 0 : align == Align::Center ? slack / 2 : slack;
    use(color);
    layout.show(cairo_.get(),
                {box.left + indent, box.top + (height_of(box) - layout.height()) / 2});
}

void Painter::use(Pixel color) {
    const auto channel = [color](unsigned shift) { return ((color >> shift) & 0xFFU) / 255.0; };
    cairo_set_source_rgba(cairo_.get(), channel(16), channel(8), channel(0), channel(24));
}

}  // namespace platform
