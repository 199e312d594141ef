#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/api/types.h"

namespace platform {

/// 0xAARRGGBB. The alpha byte means what the surface's owner wants; the display ignores it.
using Pixel = std::uint32_t;

constexpr int bits_per_pixel = 32;
constexpr Pixel alpha_bits = 0xFF000000;
constexpr Pixel color_bits = 0x00FFFFFF;

constexpr Pixel opaque_pixel(BYTE red, BYTE green, BYTE blue) {
    return alpha_bits | Pixel{red} << 16U | Pixel{green} << 8U | Pixel{blue};
}

/// Pixels in rows without padding, top first, which is how cairo and SDL take them.
class Surface {
public:
    /// False for a size that is not positive or is absurd. Ask before trusting a size from outside.
    static constexpr bool is_sane_size(std::int64_t width, std::int64_t height) {
        constexpr std::int64_t max_side = 16384;
        constexpr std::int64_t max_pixels = 4096 * 4096;
        return width > 0 && height > 0 && width <= max_side && height <= max_side &&
               width * height <= max_pixels;
    }

    Surface() = default;
    /// All pixels are 0. A negative extent counts as 0.
    Surface(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    RECT bounds() const { return {0, 0, width_, height_}; }
    /// Bytes from one row to the next.
    int stride() const { return width_ * static_cast<int>(sizeof(Pixel)); }

    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }
    std::span<Pixel> row(int y) { return pixels().subspan(start_of(y), width_); }
    std::span<const Pixel> row(int y) const { return pixels().subspan(start_of(y), width_); }

    /// Both clip; `source` is another surface.
    void fill(const RECT& area, Pixel pixel);
    void copy(POINT position, const Surface& source, const RECT& source_area);

    friend bool operator==(const Surface&, const Surface&) = default;

private:
    std::size_t start_of(int y) const { return static_cast<std::size_t>(y) * width_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace platform
