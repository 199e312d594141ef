#pragma once

#include <string_view>

#include "platform/graphics/cairo_support.h"
#include "platform/shell/drawing/glyphs.h"
#include "platform/shell/drawing/text_layout.h"
#include "platform/shell/drawing/theme.h"

namespace platform {

/// Draws the shell's few shapes, smoothly, on a surface with premultiplied alpha.
class Painter {
public:
    /// Narrows the painter's clip while it lives.
    class Clip {
    public:
        Clip(Painter& painter, const RECT& area);
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;
        ~Clip();

    private:
        cairo_t* cairo_;
    };

    explicit Painter(Surface& surface);

    void fill(const RECT& area, Pixel color, int radius = 0);
    void circle(const RECT& square, Pixel color);
    /// A white card that floats above a soft shadow.
    void card(const RECT& area, int radius);
    void glyph(Glyph glyph, const RECT& square, Pixel color);
    /// Copies pixels as they are, whatever the clip.
    void image(const Surface& image, POINT position);

    /// Both centre the text vertically. The first shortens it to one line that fits.
    void text(std::u16string_view text, Font font, const RECT& box, Pixel color,
              Align align = Align::Left);
    void text(const TextLayout& layout, const RECT& box, Pixel color, Align align = Align::Left);

private:
    void use(Pixel color);

    Surface& surface_;
    UniqueCairo cairo_;
};

}  // namespace platform
