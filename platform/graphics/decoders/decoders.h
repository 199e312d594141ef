#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/graphics/surface.h"

// Each decoder takes any bytes at all, and gives opaque pixels or nothing.

namespace platform {

/// Asked before memory is taken for a picture.
struct SizeLimit {
    int max_width = 0;
    int max_height = 0;

    constexpr bool allows(std::int64_t width, std::int64_t height) const {
        return width <= max_width && height <= max_height && Surface::is_sane_size(width, height);
    }
};

std::optional<Surface> decode_bmp(std::span<const BYTE> file, SizeLimit limit);
/// The first frame.
std::optional<Surface> decode_gif(std::span<const BYTE> file, SizeLimit limit);
std::optional<Surface> decode_jpeg(std::span<const BYTE> file, SizeLimit limit);

}  // namespace platform
