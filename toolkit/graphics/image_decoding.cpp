/*
 * Turns zip entries and files into GDI bitmaps along three routes. GIF, BMP and JPEG data is
 * streamed through the system's decompressor, a BMP entry can also be read straight into a DIB
 * section, and PNG files go through a separate decoder and a BitmapArgb. The functions that take
 * an archive first call find, then read from the archive itself as the stream. The bool results
 * steer a caller's search, so a result of true does not mean that a bitmap was produced.
 */
#include "toolkit/graphics/image_decoding.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "foundation/kerno/shared_buffer.h"
#include "foundation/os/file.h"
#include "foundation/os/log.h"
#include "foundation/os/path.h"
#include "platform/api/imaging.h"
#include "toolkit/graphics/bitmap_argb.h"
#include "toolkit/graphics/screen_context.h"

namespace vestor {
namespace {

constexpr int decompressor_buffer_size = 4096;
constexpr int max_picture_side = 10000;

constexpr int bmp_file_header_size = 14;
constexpr int bmp_pixel_offset_position = 10;
constexpr int max_palette_depth = 8;

// The decompressor calls this whenever it wants more input. The LPARAM carries the address of the
// reader that decompress was given, which stays valid because the decompression ends before
// decompress returns.
DWORD read_for_decompressor(BYTE* buffer, DWORD count, LPARAM reader) {
    return from_lparam<kerno::StreamReader>(reader)->read(buffer, static_cast<int>(count));
}

UniqueBitmap decompress(kerno::StreamReader& reader, int bit_depth) {
    const ScreenContext screen;
    std::array<BYTE, decompressor_buffer_size> buffer{};
    HBITMAP bitmap{};
    // The screen context supplies both the depth, when the caller asks for screen_depth, and the
    // device that the bitmap is made for. The buffer is refilled through the callback, so the
    // image need not fit in it.
    const HRESULT status = DecompressImageIndirect(
        {.buffer = buffer,
         .phBM = &bitmap,
         .iBitDepth = bit_depth == screen_depth ? screen.capability(BITSPIXEL) : bit_depth,
         .lParam = to_lparam(&reader),
         .hdc = screen.get(),
         .iMaxWidth = max_picture_side,
         .iMaxHeight = max_picture_side,
         .pfnGetData = read_for_decompressor});
    // The handle is taken over only on success; otherwise the result is null, whatever was written
    // to it.
    return UniqueBitmap(SUCCEEDED(status) ? bitmap : HBITMAP{});
}

// A short read counts as failure, so callers never go on with a half-filled buffer.
bool read_exactly(kerno::StreamReader& reader, void* buffer, int count) {
    return reader.read(buffer, count) == count;
}

/// Leaves `entry` at its first pixel. False when the headers do not lie inside it.
bool read_bmp_headers(kerno::ZipFile& entry, BITMAPINFO& info) {
    std::array<BYTE, bmp_file_header_size> file_header{};
    if (!read_exactly(entry, file_header.data(), bmp_file_header_size) ||
        !read_exactly(entry, &info.bmiHeader, sizeof info.bmiHeader)) {
        return false;
    }
    const int depth = info.bmiHeader.biBitCount;
    // Depths up to 8 have a colour table between the header and the pixels, with one entry per
    // possible value: 4 << 8 = 1024 bytes at depth 8.
    if (depth <= max_palette_depth &&
        !read_exactly(entry, info.bmiColors, int{sizeof(RGBQUAD)} << depth)) {
        return false;
    }
    int pixel_offset = 0;
    // The offset sits at byte 10 of the file header, which is not aligned for an int, so it is
    // copied out rather than read through a pointer.
    std::memcpy(&pixel_offset, &file_header[bmp_pixel_offset_position], sizeof pixel_offset);
    // The pixels may start later than the headers end, but not inside them nor past the end of the
    // entry. A negative offset fails the first comparison.
    return pixel_offset >= entry.position() && pixel_offset <= entry.size() &&
           entry.seek(pixel_offset);
}

/// The bytes that the pixels take, or 0 when that is not between 1 and `available`.
int image_size_within(const BITMAPINFOHEADER& header, int available) {
    // Rows are padded to a multiple of 4 bytes. At 24 bits and width 5 that is (120 + 31) / 32 * 4
    // = 16 bytes, of which 15 hold pixels. The 64-bit arithmetic keeps a huge width from
    // overflowing.
    const std::int64_t row_size = (std::int64_t{header.biBitCount} * header.biWidth + 31) / 32 * 4;
    // A negative height marks a bitmap stored from the top down; its row count is the absolute
    // value.
    const std::int64_t rows = std::abs(std::int64_t{header.biHeight});
    // Testing row_size first avoids a division by zero and rejects negative widths. Dividing
    // `available` instead of multiplying the rows bounds the product, so it fits in an int.
    return row_size > 0 && rows <= available / row_size ? static_cast<int>(rows * row_size) : 0;
}

}  // namespace

bool decode_zip_image(kerno::ZipFile& archive, std::u16string_view entry_name, int bit_depth,
                      UniqueBitmap& bitmap) {
    // A missing entry is no failure: true with `bitmap` untouched lets the caller try its next
    // step.
    if (!archive.find(entry_name)) {
        return true;
    }
    bitmap = decompress(archive, bit_depth);
    return static_cast<bool>(bitmap);
}

bool load_zipped_image(kerno::ZipFile& archive, std::u16string_view entry_name,
                       UniqueBitmap& bitmap) {
    BITMAPINFO info;
    if (!archive.find(entry_name) || !read_bmp_headers(archive, info)) {
        return true;
    }
    // read_bmp_headers has moved to the first pixel, so the difference is what the entry still
    // holds for pixels.
    const int size = image_size_within(info.bmiHeader, archive.size() - archive.position());
    if (size == 0) {
        return true;
    }
    void* bits = nullptr;
    UniqueBitmap section(CreateDIBSection(info, bits));
    os::log() << "load_zipped_image: " << entry_name << " - " << size << "\n";
    // The section is handed over only once its pixels have been read in full. After a short read
    // it is freed here and `bitmap` keeps its old value.
    if (section && read_exactly(archive, bits, size)) {
        bitmap = std::move(section);
    }
    return true;
}

bool decode_png_file(std::u16string_view file_name, std::u16string_view folder,
                     UniqueBitmap& bitmap) {
    os::File file(os::path_join(folder, file_name), os::File::Mode::Read);
    kerno::SharedBuffer bytes(file.size());
    if (!read_exactly(file, bytes.writable_data(), bytes.size())) {
        return false;
    }
    YsRawPngDecoder png;
    // A file of size 0 is caught before the decoder runs. Like data that the decoder rejects, it
    // returns true, so the search may go on to other formats.
    if (bytes.size() == 0 || !png.decode({bytes.data(), bytes.data() + bytes.size()})) {
        return true;
    }
    BitmapArgb image({png.width(), png.height()});
    image.assign_rgba(png.rgba());
    bitmap = std::move(image).release();
    return true;
}

UniqueBitmap decode_image_file(std::u16string_view path, int bit_depth) {
    os::File file(path, os::File::Mode::Read);
    return file.errors().empty() ? decompress(file, bit_depth) : UniqueBitmap{};
}

}  // namespace vestor
