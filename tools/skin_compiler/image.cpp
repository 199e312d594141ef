/*
 * Turns SVG and PNG data into an `Image` and an `Image` into BMP files. Both decoders draw through
 * `paint`, which owns the transparent sheet, limits its size and converts cairo's premultiplied
 * pixels to plain ones. The three BMP functions share `bmp` and differ only in the bytes they
 * write per pixel. Failures of librsvg and cairo that are checked here surface as `ImageError`.
 */
#include "tools/skin_compiler/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <librsvg/rsvg.h>

#include "tools/skin_compiler/bytes.h"

namespace skin_compiler {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Drawing = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(GError* error) {
    // The message is copied first, because freeing the error frees its text too.
    const std::string message = error->message;
    g_error_free(error);
    throw ImageError(message);
}

Color unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        const std::uint32_t value = (argb >> shift) & 0xFF;
        // Half of alpha is added to round to the nearest: 64 at alpha 128 gives (16320 + 64) / 128
        // = 128. A fully transparent pixel has no color to recover, and the test keeps it from
        // dividing by zero.
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// What `draw` puts on a transparent sheet.
Image paint(double width, double height, const auto& draw) {
    // The limits are tested before the sides become `int` and memory is taken. The area is then at
    // most 4096 * 4096, which an `int` holds.
    if (std::min(width, height) < 1 || std::max(width, height) > max_image_side) {
        throw ImageError("a side must have 1 to " + std::to_string(max_image_side) + " pixels");
    }
    Image image{static_cast<int>(width), static_cast<int>(height), {}};
    std::vector<std::uint32_t> argb(image.width * image.height);
    // The surface draws straight into `argb` without owning it, so it is declared later and
    // destroyed earlier.
    const Surface sheet(cairo_image_surface_create_for_data(
                            reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                            image.width, image.height, image.width * 4),
                        cairo_surface_destroy);
    draw(Context(cairo_create(sheet.get()), cairo_destroy).get());
    // Cairo may hold back drawing until the flush, so the pixels are read only after it.
    cairo_surface_flush(sheet.get());
    std::ranges::transform(argb, std::back_inserter(image.pixels), unpremultiply);
    return image;
}

RsvgRectangle own_area(RsvgHandle& drawing) {
    double width = 0;
    double height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(&drawing, &width, &height) == FALSE ||
        width <= 0 || height <= 0) {
        throw ImageError("the drawing has no width and height");
    }
    // Fractions are rounded up so that nothing is cut off: a width of 15.2 becomes 16.
    return {0, 0, std::ceil(width), std::ceil(height)};
}

cairo_status_t take_bytes(void* closure, unsigned char* target, unsigned count) {
    auto& rest = *static_cast<std::string_view*>(closure);
    // Cairo asks for an exact number of bytes, so a shorter rest is an error and not a partial
    // read. Each call moves the caller's view past what it took.
    if (rest.size() < count) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(target, rest.data(), count);
    rest.remove_prefix(count);
    return CAIRO_STATUS_SUCCESS;
}

std::string bmp(const Image& image, int pixel_size, void (*write_pixel)(Bytes&, Color)) {
    constexpr int info_size = 40;
    constexpr int pixels_offset = 14 + info_size;
    // Rows are filled up to a multiple of 4 bytes: 5 pixels of 3 bytes make 15, so the stride is
    // 16.
    const int stride = (image.width * pixel_size + 3) / 4 * 4;

    Bytes out;
    out.raw("BM").u32(pixels_offset + stride * image.height).u32(0).u32(pixels_offset);
    out.u32(info_size).u32(image.width).u32(image.height).u16(1).u16(pixel_size * 8);
    // The header fields not written above stay zero.
    out.pad_to(pixels_offset);
    // A positive height in a BMP file means that the bottom row comes first.
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t row_end = out.size() + stride;
        for (int x = 0; x < image.width; ++x) {
            write_pixel(out, image.pixels[y * image.width + x]);
        }
        out.pad_to(row_end);
    }
    return out.str();
}

}  // namespace

bool Image::is_opaque() const {
    return std::ranges::all_of(pixels, [](Color pixel) { return pixel.alpha == 255; });
}

Image render_svg(std::string_view svg, std::optional<Point> size, int scale) {
    GError* error = nullptr;
    const Drawing drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!drawing) {
        fail(error);
    }
    const RsvgRectangle own = own_area(*drawing);
    const RsvgRectangle area = size ? RsvgRectangle{0, 0, 1.0 * size->x, 1.0 * size->y} : own;
    return paint(area.width * scale, area.height * scale, [&](cairo_t* context) {
        // Each axis is stretched on its own, so the drawing fills the area even if its proportions
        // change. For a 16 by 16 drawing at size 32 by 24 and scale 2, the factors are 4 and 3 and
        // the sheet is 64 by 48.
        cairo_scale(context, scale * area.width / own.width, scale * area.height / own.height);
        if (rsvg_handle_render_document(drawing.get(), context, &own, &error) == FALSE) {
            fail(error);
        }
    });
}

Image decode_png(std::string_view png) {
    // A failed read still gives a surface, whose status tells of the error, so the status is
    // tested and not the pointer.
    const Surface decoded(cairo_image_surface_create_from_png_stream(take_bytes, &png),
                          cairo_surface_destroy);
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) {
        throw ImageError("not a PNG file");
    }
    // PNG files can decode to different cairo formats; drawing them onto the sheet gives
    // `unpremultiply` the one layout it expects.
    return paint(cairo_image_surface_get_width(decoded.get()),
                 cairo_image_surface_get_height(decoded.get()), [&](cairo_t* context) {
                     cairo_set_source_surface(context, decoded.get(), 0, 0);
                     cairo_paint(context);
                 });
}

std::string color_bmp(const Image& image) {
    // BMP files store blue first. The colors are not premultiplied, so the alpha has to come from
    // `alpha_bmp`.
    return bmp(image, 3, [](Bytes& out, Color c) { out.u8(c.blue).u8(c.green).u8(c.red); });
}

std::string alpha_bmp(const Image& image) {
    return bmp(image, 3, [](Bytes& out, Color c) { out.u8(c.alpha).u8(c.alpha).u8(c.alpha); });
}

std::string color_and_alpha_bmp(const Image& image) {
    return bmp(image, 4,
               [](Bytes& out, Color c) { out.u8(c.blue).u8(c.green).u8(c.red).u8(c.alpha); });
}

}  // namespace skin_compiler
