/*
 * Wraps a Pango layout so that callers can count in UTF-16 code units and pixels, while Pango
 * counts in UTF-8 bytes and its own finer units. The constructor shapes a single line, and wrapped
 * reconfigures such a layout for a given width. The queries convert positions through text_, which
 * must therefore stay in step with what the layout holds. x_of, position_at and spans_of serve
 * single lines.
 */
#include "platform/shell/drawing/text_layout.h"

#include <algorithm>

#include "platform/graphics/graphics.h"
#include "platform/graphics/text_engine.h"
#include "platform/kernel/utf.h"

namespace platform {
namespace {

// Shaping takes time, and a contact's file can hold a name of any length.
constexpr std::size_t max_length = 16384;
constexpr std::size_t max_line_length = 200;

constexpr std::string_view font_family = "Roboto";

}  // namespace

TextLayout::TextLayout(std::u16string_view text, Font font)
    : text_(text.substr(0, max_length)), layout_(Graphics::instance().text().new_layout()) {
    // Pango gets a C string, which a NUL would cut short. Swapping unit for unit keeps positions
    // valid.
    std::replace(text_.begin(), text_.end(), u'\0', u' ');
    const auto description = describe_font(font_family, dp(font.size), font.weight);
    pango_layout_set_font_description(layout_.get(), description.get());
    pango_layout_set_single_paragraph_mode(layout_.get(), true);
    pango_layout_set_text(layout_.get(), to_utf8(text_).c_str(), -1);
}

TextLayout TextLayout::wrapped(std::u16string_view text, Font font, int width, int max_lines,
                               Align align) {
    const bool limited = max_lines > 0;
    TextLayout result(limited ? text.substr(0, max_lines * max_line_length) : text, font);
    PangoLayout* layout = result.layout_.get();
    // A negative width would turn wrapping off.
    pango_layout_set_width(layout, std::max(width, 1) * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // A negative height limits lines per paragraph, so a limited text must be one paragraph for
    // the limit to hold overall. The height works only together with ellipsizing.
    pango_layout_set_single_paragraph_mode(layout, limited);
    if (align != Align::Left) {
        pango_layout_set_alignment(layout,
                                   align == Align::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT);
    }
    if (limited) {
        pango_layout_set_height(layout, -max_lines);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    return result;
}

int TextLayout::x_of(std::size_t position) const {
    PangoRectangle caret{};
    pango_layout_get_cursor_pos(layout_.get(), byte_index(position), &caret, nullptr);
    return PANGO_PIXELS(caret.x);
}

std::size_t TextLayout::position_at(int x) const {
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout_.get(), x * PANGO_SCALE, 0, &index, &trailing);
    const char* start = pango_layout_get_text(layout_.get());
    // trailing is 0 in the leading half of a character, else the number of code points to its far
    // edge. For "é" as one code point, index 0 and trailing 1 give a prefix of two bytes, thus
    // position 1.
    const char* end = g_utf8_offset_to_pointer(start + index, trailing);
    return to_utf16({start, end}).size();
}

std::vector<std::pair<int, int>> TextLayout::spans_of(std::size_t start, std::size_t end) const {
    int* edges = nullptr;
    int count = 0;
    pango_layout_line_get_x_ranges(pango_layout_get_line_readonly(layout_.get(), 0),
                                   byte_index(start), byte_index(end), &edges, &count);
    // Pango allocates the array, two edges per span, and the caller must free it.
    const std::unique_ptr<int, ReleaseWith<g_free>> owner(edges);

    std::vector<std::pair<int, int>> spans;
    spans.reserve(count);
    for (int i = 0; i < count; ++i) {
        spans.emplace_back(PANGO_PIXELS(edges[2 * i]), PANGO_PIXELS(edges[2 * i + 1]));
    }
    return spans;
}

void TextLayout::show(cairo_t* cairo, POINT position) const {
    // Aligned text can start right of the layout's origin; taking that off puts its left edge at
    // the position.
    cairo_move_to(cairo, position.x - extents().x, position.y);
    pango_cairo_show_layout(cairo, layout_.get());
    // Showing text leaves a current point, to which the next shape's line would be joined.
    cairo_new_path(cairo);
}

PangoRectangle TextLayout::extents() const {
    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout_.get(), nullptr, &logical);
    return logical;
}

int TextLayout::byte_index(std::size_t position) const {
    // Measures the prefix in UTF-8: position 1 in "éa" is byte 2.
    return static_cast<int>(to_utf8(std::u16string_view(text_).substr(0, position)).size());
}

}  // namespace platform
