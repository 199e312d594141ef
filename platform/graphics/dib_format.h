#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "platform/api/gdi.h"
#include "platform/graphics/surface.h"

namespace platform {

/// How the uncompressed rows of a BMP file or a DIB section are laid out.
struct DibFormat {
    /// Nothing for a size or a depth that cannot be. The header's compression is not looked at.
    static std::optional<DibFormat> of(const BITMAPINFO& info);

    std::size_t row_bytes() const;
    std::size_t image_bytes() const { return row_bytes() * height; }

    /// `bytes` holds at least `image_bytes()`. Every pixel comes out opaque.
    Surface unpack(std::span<const BYTE> bytes) const;

    int width = 0;
    int height = 0;
    bool top_down = false;
    /// Bits per pixel.
    int depth = 0;
    /// For up to 8 bits per pixel.
    std::array<Pixel, 256> palette{};
    /// Red, green and blue, for 16 and 32 bits per pixel.
    std::array<DWORD, 3> channel_masks{};
};

}  // namespace platform
