#pragma once

#include <string>
#include <vector>

#include "platform/graphics/surface.h"

namespace test {

/// A picture with a character for each pixel: '#' is black, '.' white, and every letter and digit
/// a colour of its own. Any other colour reads back as '?'.
using Art = std::vector<std::string>;

platform::Pixel pixel_of(char symbol);
platform::Surface surface_of(const Art& art);
Art art_of(const platform::Surface& surface);

/// The bytes of a 24-bit BMP file.
std::string bmp_of(const platform::Surface& surface);
inline std::string bmp_of(const Art& art) { return bmp_of(surface_of(art)); }

/// The smallest rectangle around all that is not white; all zero when there is nothing.
RECT ink_bounds(const platform::Surface& surface);

}  // namespace test
