#pragma once

#include <vector>

#include "platform/api/gdi.h"
#include "platform/graphics/cairo_support.h"

namespace platform {

/// One line of text, shaped and ready to draw.
class TextLine {
public:
    explicit TextLine(UniqueLayout layout);

    /// Includes what a glyph at either end sticks out, so that a box this wide clips nothing.
    int width() const { return width_; }

    /// Of the UTF-16 code units from `start` up to `end`. Those of the whole line cover its width.
    std::vector<TextSpan> spans(int start, int end) const;

    /// `start` is the left end of the baseline.
    void draw(Surface& surface, const RECT& clip, POINT start, Pixel color) const;

private:
    PangoLayoutLine* line() const { return pango_layout_get_line_readonly(layout_.get(), 0); }

    UniqueLayout layout_;
    int overhang_ = 0;
    int advance_ = 0;
    int width_ = 0;
};

}  // namespace platform
