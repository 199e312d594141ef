#include "platform/graphics/text_line.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/rect.h"

namespace platform {

TextLine::TextLine(UniqueLayout layout) : layout_(std::move(layout)) {
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_line_get_extents(line(), &ink, &logical);
    pango_extents_to_pixels(nullptr, &ink);
    pango_extents_to_pixels(nullptr, &logical);
    overhang_ = std::max(-ink.x, 0);
    width_ = overhang_ + std::max({logical.width, ink.x + ink.width, 0});
}

void TextLine::draw(Surface& surface, const RECT& clip, POINT start, Pixel color) const {
    const auto level = [color](unsigned shift) { return ((color >> shift) & 0xFFU) / 255.0; };
    const UniqueCairo cairo = paint_on(surface);
    cairo_rectangle(cairo.get(), clip.left, clip.top, width_of(clip), height_of(clip));
    cairo_clip(cairo.get());
    cairo_set_source_rgb(cairo.get(), level(16), level(8), level(0));
    cairo_move_to(cairo.get(), start.x + overhang_, start.y);
    pango_cairo_show_layout_line(cairo.get(), line());
}

}  // namespace platform
