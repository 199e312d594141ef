/*
 * Keeps pixels in one zeroed block of rows. Fills cut the area to the bounds and write row by row;
 * copies hand the bounds to `blit` as the limit.
 */
#include "platform/graphics/surface.h"

#include <algorithm>

#include "platform/graphics/blit.h"
#include "platform/graphics/rect.h"

namespace platform {

// `start_of` reads `width_`, which is declared before `pixels_` and so already clamped.
Surface::Surface(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(start_of(height_)) {}

void Surface::fill(const RECT& area, Pixel pixel) {
    const RECT visible = intersection(area, bounds());
    for (int y = visible.top; y < visible.bottom; ++y) {
        std::ranges::fill(row(y).subspan(visible.left, width_of(visible)), pixel);
    }
}

void Surface::copy(POINT position, const Surface& source, const RECT& source_area) {
    const RECT area = rect_at(position, width_of(source_area), height_of(source_area));
    blit(*this, area, bounds(), source, source_area, RasterOperation::Copy);
}

}  // namespace platform
