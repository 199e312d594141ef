#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skin_compiler {

struct Point {
    int x = 0;
    int y = 0;
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
};

/// Pixels row by row from the top, not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    bool is_opaque() const;
};

/// The longest side of a picture.
inline constexpr int max_image_side = 4096;

class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The drawing at `scale` times `size`, or times its own size. Throws ImageError.
Image render_svg(std::string_view svg, std::optional<Point> size, int scale);
/// Throws ImageError.
Image decode_png(std::string_view png);

/// 24-bit BMP files: one of the colours, and one of the alpha as shades of grey.
std::string color_bmp(const Image& image);
std::string alpha_bmp(const Image& image);
/// A 32-bit BMP file with both.
std::string color_and_alpha_bmp(const Image& image);

}  // namespace skin_compiler
