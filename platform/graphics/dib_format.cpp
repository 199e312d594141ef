/*
 * Works out the row layout of an uncompressed bitmap from its header and turns the packed rows
 * into a surface of opaque pixels. `DibFormat::of` checks the header and settles direction,
 * palette and channel masks; `unpack` then walks the stored rows and picks one of three converters
 * by depth.
 */
#include "platform/graphics/dib_format.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

constexpr std::array depths{1, 4, 8, 16, 24, 32};
constexpr std::array<DWORD, 3> masks_555{0x7C00, 0x03E0, 0x001F};
constexpr std::array<DWORD, 3> masks_888{0xFF0000, 0x00FF00, 0x0000FF};

/// The bits under `mask`, brought to the range of a byte.
BYTE channel(DWORD value, DWORD mask) {
    // An empty mask would make the shift as wide as the value and the division below one by zero.
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    // 64 bits, because a wide mask times 255 would overflow a `DWORD`.
    const std::uint64_t maximum = mask >> shift;
    const std::uint64_t level = (value & mask) >> shift;
    // Rounds to the nearest level. Under the mask 0x7C00 the maximum is 31, so level 16 becomes
    // (4080 + 15) / 31 = 132, and level 31 becomes 255.
    return static_cast<BYTE>((level * 255 + maximum / 2) / maximum);
}

void unpack_indexed(const DibFormat& format, std::span<const BYTE> bytes, std::span<Pixel> row) {
    const unsigned depth = format.depth;
    const unsigned index_mask = (1U << depth) - 1;
    for (std::size_t x = 0; x < row.size(); ++x) {
        const std::size_t bit = x * depth;
        // The leftmost pixel sits in the highest bits of a byte. At depth 4, pixel 3 starts at bit
        // 12, which is byte 1 with a shift of 0: its low half.
        row[x] = format.palette[(bytes[bit / 8] >> (8 - depth - bit % 8)) & index_mask];
    }
}

void unpack_triples(std::span<const BYTE> bytes, std::span<Pixel> row) {
    for (std::size_t x = 0; x < row.size(); ++x) {
        // The bytes are stored as blue, green, red.
        row[x] = opaque_pixel(bytes[3 * x + 2], bytes[3 * x + 1], bytes[3 * x]);
    }
}

void unpack_masked(const DibFormat& format, std::span<const BYTE> bytes, std::span<Pixel> row) {
    const auto [red, green, blue] = format.channel_masks;
    const std::size_t size = format.depth / 8;
    for (std::size_t x = 0; x < row.size(); ++x) {
        DWORD value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // The lowest byte comes first: 0xE0, 0x03 gives 0x03E0, which is full green under
            // `masks_555`.
            value |= DWORD{bytes[x * size + i]} << (8 * i);
        }
        row[x] = opaque_pixel(channel(value, red), channel(value, green), channel(value, blue));
    }
}

}  // namespace

std::optional<DibFormat> DibFormat::of(const BITMAPINFO& info) {
    const BITMAPINFOHEADER& header = info.bmiHeader;
    // The sign is dropped in 64 bits, because the lowest 32-bit height has no positive
    // counterpart.
    if (!Surface::is_sane_size(header.biWidth, std::abs(std::int64_t{header.biHeight})) ||
        header.biPlanes != 1 || std::ranges::count(depths, header.biBitCount) == 0) {
        return std::nullopt;
    }
    DibFormat format{.width = header.biWidth,
                     .height = std::abs(header.biHeight),
                     .top_down = header.biHeight < 0,
                     .depth = header.biBitCount,
                     .channel_masks = header.biBitCount == 16 ? masks_555 : masks_888};
    std::ranges::transform(info.bmiColors, format.palette.begin(), [](const RGBQUAD& color) {
        return opaque_pixel(color.rgbRed, color.rgbGreen, color.rgbBlue);
    });
    return format;
}

// Rows are padded to a multiple of four bytes. Five pixels of 24 bits need 15 bytes: (120 + 31) /
// 32 * 4 = 16.
std::size_t DibFormat::row_bytes() const {
    return (static_cast<std::size_t>(width) * depth + 31) / 32 * 4;
}

Surface DibFormat::unpack(std::span<const BYTE> bytes) const {
    Surface surface(width, height);
    for (int y = 0; y < height; ++y) {
        const auto packed = bytes.subspan(y * row_bytes(), row_bytes());
        // Unless the format is top-down, the first stored row is the bottom one: with a height of
        // 3 it lands in row 2.
        const auto row = surface.row(top_down ? y : height - 1 - y);
        if (depth <= 8) {
            unpack_indexed(*this, packed, row);
        } else if (depth == 24) {
            unpack_triples(packed, row);
        } else {
            unpack_masked(*this, packed, row);
        }
    }
    return surface;
}

}  // namespace platform
