#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics/cairo_support.h"
#include "platform/shell/drawing/theme.h"

namespace platform {

enum class Align { Left, Center, Right };

/// Shaped text. Positions count UTF-16 code units; x is in pixels from the left of the text.
class TextLayout {
public:
    /// One line, as long as it takes.
    TextLayout(std::u16string_view text, Font font);

    /// Wrapped to `width`. With `max_lines`, what is left over becomes an ellipsis.
    static TextLayout wrapped(std::u16string_view text, Font font, int width, int max_lines = 0,
                              Align align = Align::Left);

    int width() const { return extents().width; }
    int height() const { return extents().height; }

    int x_of(std::size_t position) const;
    /// The place for a caret that is nearest to `x`.
    std::size_t position_at(int x) const;
    /// The left and right ends of the stretches that a range covers: several if directions mix.
    std::vector<std::pair<int, int>> spans_of(std::size_t start, std::size_t end) const;

    /// Puts the text's top left corner at `position`.
    void show(cairo_t* cairo, POINT position) const;

private:
    PangoRectangle extents() const;
    int byte_index(std::size_t position) const;

    std::u16string text_;
    UniqueLayout layout_;
};

}  // namespace platform
