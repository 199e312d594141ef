/*
 * Decodes the first frame of a GIF in memory, through giflib, into a surface the size of the GIF's
 * screen. giflib pulls its input from a `ByteReader` through a callback; extensions before the
 * first image are skipped, and the frame is read on its own and then laid over the background
 * color. Later frames are not read.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <gif_lib.h>

#include "platform/graphics/decoders/byte_reader.h"
#include "platform/graphics/decoders/decoders.h"

namespace platform {
namespace {

struct CloseGif {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

using Palette = std::array<Pixel, 256>;

/// The rows `first`, `first + step` and so on.
struct Pass {
    int first;
    int step;
};
// With 10 rows the passes visit 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9: each row
// once.
constexpr std::array<Pass, 4> interlaced_passes{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
constexpr std::array<Pass, 1> single_pass{{{0, 1}}};

// giflib compares the returned count with what it asked for, and a smaller one makes its call
// fail.
int read_bytes(GifFileType* gif, GifByteType* buffer, int count) {
    const auto bytes = static_cast<ByteReader*>(gif->UserData)->take(count);
    std::ranges::copy(bytes, buffer);
    return static_cast<int>(bytes.size());
}

// Holds 256 entries whatever the size of the map, because a pixel index is a byte: an index beyond
// the map's colors gives black and does not read past the end. Without a map all entries are
// black.
Palette palette_of(const ColorMapObject* map) {
    Palette palette;
    palette.fill(opaque_pixel(0, 0, 0));
    if (map) {
        std::transform(map->Colors, map->Colors + map->ColorCount, palette.begin(),
                       [](GifColorType rgb) { return opaque_pixel(rgb.Red, rgb.Green, rgb.Blue); });
    }
    return palette;
}

bool skip_extension(GifFileType& gif) {
    int code = 0;
    GifByteType* block = nullptr;
    int status = DGifGetExtension(&gif, &code, &block);
    // An extension is a chain of sub-blocks that ends with a null one. The chain has to be read to
    // its end, or the next record would be looked for in the middle of it.
    while (status == GIF_OK && block) {
        status = DGifGetExtensionNext(&gif, &block);
    }
    return status == GIF_OK;
}

bool seek_first_frame(GifFileType& gif) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(&gif, &record) == GIF_OK) {
        if (record == IMAGE_DESC_RECORD_TYPE) {
            return DGifGetImageDesc(&gif) == GIF_OK;
        }
        if (record != EXTENSION_RECORD_TYPE || !skip_extension(gif)) {
            break;
        }
    }
    return false;
}

std::optional<Surface> read_frame(GifFileType& gif) {
    const GifImageDesc& image = gif.Image;
    // The frame's own color map goes before the one shared by the whole file.
    const Palette palette = palette_of(image.ColorMap ? image.ColorMap : gif.SColorMap);
    Surface frame(image.Width, image.Height);
    std::vector<GifPixelType> indices(image.Width);
    using Passes = std::span<const Pass>;
    for (const Pass& pass : image.Interlace ? Passes(interlaced_passes) : Passes(single_pass)) {
        for (int y = pass.first; y < image.Height; y += pass.step) {
            // Rows are stored in pass order, so this takes the next stored row and `y` says where
            // it belongs. One failed row drops the whole frame.
            if (DGifGetLine(&gif, indices.data(), image.Width) != GIF_OK) {
                return std::nullopt;
            }
            std::ranges::transform(indices, frame.row(y).begin(),
                                   [&](GifPixelType index) { return palette[index]; });
        }
    }
    return frame;
}

}  // namespace

std::optional<Surface> decode_gif(std::span<const BYTE> file, SizeLimit limit) {
    // Declared before the giflib handle, which keeps a pointer to it, so that it is destroyed
    // after the handle.
    ByteReader reader(file);
    const std::unique_ptr<GifFileType, CloseGif> gif(DGifOpen(&reader, read_bytes, nullptr));
    // The order matters: the screen size is known once the file is open, the frame size only after
    // the search, and both must pass before a surface of either size is made.
    if (!gif || !limit.allows(gif->SWidth, gif->SHeight) || !seek_first_frame(*gif) ||
        !limit.allows(gif->Image.Width, gif->Image.Height)) {
        return std::nullopt;
    }
    const auto frame = read_frame(*gif);
    if (!frame) {
        return std::nullopt;
    }
    Surface picture(gif->SWidth, gif->SHeight);
    picture.fill(picture.bounds(), palette_of(gif->SColorMap)[gif->SBackGroundColor]);
    picture.copy({gif->Image.Left, gif->Image.Top}, *frame, frame->bounds());
    return picture;
}

}  // namespace platform
