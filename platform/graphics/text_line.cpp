/*
 * Measures and draws the first line of a Pango layout. The constructor works out the pixel extents
 * once; `spans` and `draw` then shift by the same left overhang, so that marked ranges and glyphs
 * agree. Callers count UTF-16 units but Pango counts UTF-8 bytes, so positions are converted on
 * the way in.
 */
#include "platform/graphics/text_line.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/graphics/rect.h"

namespace platform {
namespace {

/// How many bytes of `utf8` stand for its first `units` UTF-16 code units.
int byte_offset(const char* utf8, int units) {
    constexpr gunichar last_single_unit = 0xFFFF;
    const char* at = utf8;
    // A count beyond the text stops at its end. One that falls inside a surrogate pair takes in
    // the whole character.
    for (; units > 0 && *at != '\0'; at = g_utf8_find_next_char(at, nullptr)) {
        units -= g_utf8_get_char(at) > last_single_unit ? 2 : 1;
    }
    return static_cast<int>(at - utf8);
}

}  // namespace

TextLine::TextLine(UniqueLayout layout) : layout_(std::move(layout)) {
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_line_get_extents(line(), &ink, &logical);
    pango_extents_to_pixels(nullptr, &ink);
    pango_extents_to_pixels(nullptr, &logical);
    overhang_ = std::max(-ink.x, 0);
    advance_ = logical.width;
    // Ink from -2 with width 14 and an advance of 10 gives an overhang of 2 and a width of 2 + 12
    // = 14.
    width_ = overhang_ + std::max({advance_, ink.x + ink.width, 0});
}

std::vector<TextSpan> TextLine::spans(int start, int end) const {
    if (start >= end) {
        return {};
    }
    const char* const text = pango_layout_get_text(layout_.get());
    int* edges = nullptr;
    int count = 0;
    pango_layout_line_get_x_ranges(line(), byte_offset(text, start), byte_offset(text, end), &edges,
                                   &count);
    // Pango allocates the array, two edges for each range. Mixed writing directions can split one
    // stretch of text into several ranges.
    const std::unique_ptr<int, ReleaseWith<g_free>> owner(edges);

    // What sticks out at either end goes with the character there.
    const auto pixel = [this](int edge) {
        const int x = PANGO_PIXELS(edge);
        // With advance 10, overhang 2 and width 14, edge 0 stays 0, 4 becomes 6 and 10 becomes 14.
        return x <= 0 ? 0 : x >= advance_ ? width_ : overhang_ + x;
    };
    std::vector<TextSpan> spans;
    for (int index = 0; index < 2 * count; index += 2) {
        const TextSpan span{pixel(edges[index]), pixel(edges[index + 1])};
        if (!spans.empty() && spans.back().right == span.left) {
            spans.back().right = span.right;
        } else if (span.left < span.right) {
            spans.push_back(span);
        }
    }
    return spans;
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
