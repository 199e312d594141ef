/*
 * Decodes a PNG in memory, through libpng, into tightly packed RGBA rows with 8 bits per channel.
 * `YsRawPngDecoder::decode` runs a `PngReader` and takes over its size and pixels only when that
 * succeeds. Within the reader, `decode` sets the place that libpng errors jump back to, and `read`
 * does the work.
 */
#include <algorithm>
#include <csetjmp>
#include <utility>
#include <vector>

#include <png.h>

#include "platform/api/imaging.h"
#include "platform/graphics/decoders/byte_reader.h"
#include "platform/graphics/surface.h"

namespace {

constexpr std::size_t bytes_per_pixel = 4;

/// libpng reports errors by a long jump, so all that needs destroying lives here, not in `read`.
class PngReader {
public:
    explicit PngReader(std::span<const BYTE> file)
        : bytes_(file),
          png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore)),
          info_(png_create_info_struct(png_)) {}
    // A copy would destroy the same libpng structures a second time.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool decode() {
        // libpng gives no info structure for a null `png_`, so this one check covers the failure
        // of either creation.
        if (!info_) {
            return false;
        }
        // Has to come before the calls in `read`, since `fail` jumps here. The jump is valid only
        // while this function is still running, which is why `read` is called from inside it.
        if (setjmp(png_jmpbuf(png_)) != 0) {
            return false;
        }
        return read();
    }

    int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
    int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }
    std::vector<BYTE> take_rgba() { return std::move(rgba_); }

private:
    bool read() {
        png_set_read_fn(png_, &bytes_, read_bytes);
        // Skips every chunk that the pixels do not need: compressed text can grow without bound.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png_, info_);
        if (!platform::Surface::is_sane_size(width(), height())) {
            return false;
        }
        // Together these bring any color type to four bytes per pixel: palettes and low depths are
        // expanded, transparency becomes alpha, 16 bits are scaled to 8, gray is spread over three
        // channels, and alpha 0xFF is added where there is none. They must be set before
        // `png_read_update_info`, and the stride below relies on them.
        png_set_expand(png_);
        png_set_scale_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);

        // A width of 5 gives a stride of 20, so row 3 starts at byte 60.
        const std::size_t stride = width() * bytes_per_pixel;
        rgba_.resize(stride * height());
        // An interlaced file takes several passes over all the rows, any other just one. The rows
        // must keep their contents between passes, as each pass adds only its own pixels.
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < height(); ++y) {
                png_read_row(png_, &rgba_[y * stride], nullptr);
            }
        }
        return true;
    }

    static void read_bytes(png_structp png, png_bytep buffer, std::size_t count) {
        auto& bytes = *static_cast<platform::ByteReader*>(png_get_io_ptr(png));
        std::ranges::copy(bytes.take(count), buffer);
        // A file that ends early becomes a libpng error here; `png_error` does not return but ends
        // in `fail`.
        if (bytes.overran()) {
            png_error(png, "cut short");
        }
    }

    [[noreturn]] static void fail(png_structp png, const char* /*message*/) { png_longjmp(png, 1); }
    static void ignore(png_structp /*png*/, const char* /*message*/) {}

    platform::ByteReader bytes_;
    png_structp png_;
    png_infop info_;
    std::vector<BYTE> rgba_;
};

}  // namespace

bool YsRawPngDecoder::decode(std::span<const BYTE> file) {
    *this = {};
    PngReader reader(file);
    if (!reader.decode()) {
        return false;
    }
    width_ = reader.width();
    height_ = reader.height();
    rgba_ = reader.take_rgba();
    return true;
}
