/*
 * Builds picture files in memory, decodes them and compares the pixels with letter pictures, where
 * each symbol stands for one colour. BMP, GIF and JPEG go through `DecompressImageIndirect`, which
 * pulls its input through a callback; PNG goes through a decoder of its own. Besides good files,
 * the tests feed impossible headers, cut files and files with one changed byte.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/api/imaging.h"
#include "platform/graphics/decoders/byte_reader.h"
#include "platform/graphics/decoders/decoders.h"
#include "platform/graphics/graphics.h"
#include "tests/support/pixel_art.h"
#include "tests/support/sample_images.h"
#include "tools/skin_compiler/bytes.h"

namespace test {
namespace {

std::vector<BYTE> bytes_of(std::string_view file) { return {file.begin(), file.end()}; }

/// A BMP file whose palette is "abc". `masks` stand between the header and the palette.
struct Bmp {
    int width = 0;
    int height = 0;
    int depth = 0;
    int compression = 0;
    std::string_view pixels;
    std::vector<DWORD> masks;

    std::string file() const {
        skin_compiler::Bytes bytes;
        // The third number is the offset of the pixels: two headers of 14 and 40 bytes, then four
        // bytes for each mask and palette colour. Without masks that is 66, with three masks 78.
        bytes.raw("BM").u32(0).u32(0).u32(14 + 40 + 4 * (masks.size() + 3));
        bytes.u32(40).u32(width).u32(height).u16(1).u16(depth).u32(compression);
        // The 3 is the number of palette colours; with 0 a reader would expect a full palette for
        // the depth.
        bytes.u32(0).u32(0).u32(0).u32(3).u32(0);
        for (const DWORD mask : masks) {
            bytes.u32(mask);
        }
        return bytes.u32(pixel_of('a')).u32(pixel_of('b')).u32(pixel_of('c')).raw(pixels).str();
    }
};

class Decoders : public testing::Test {
protected:
    /// Empty when the decompressor refuses the file.
    Art decompress(std::string_view file, int max_side = 10000) {
        const std::vector<BYTE> bytes = bytes_of(file);
        platform::ByteReader reader(bytes);
        // Smaller than the headers of a BMP, so the decompressor has to ask for data repeatedly.
        BYTE buffer[16];
        HBITMAP bitmap{};
        const HRESULT status =
            DecompressImageIndirect({.buffer = buffer,
                                     .phBM = &bitmap,
                                     .lParam = to_lparam(&reader),
                                     .iMaxWidth = max_side,
                                     .iMaxHeight = max_side,
                                     .pfnGetData = [](BYTE* into, DWORD count, LPARAM source) {
                                         const auto taken =
                                             from_lparam<platform::ByteReader>(source)->take(count);
                                         std::ranges::copy(taken, into);
                                         return static_cast<DWORD>(taken.size());
                                     }});
        // A bitmap must exist exactly when the call succeeded.
        EXPECT_EQ(SUCCEEDED(status), bitmap != HBITMAP{});
        return SUCCEEDED(status) ? art_of(*graphics.pixels_of(bitmap)) : Art{};
    }

    platform::Graphics graphics{{}};
};

TEST_F(Decoders, ReadEveryKindOfBmp) {
    // Rows fill up to four bytes and run from the bottom unless the height is negative. In the
    // first case 0xA0 starts with the bits 101, which is the bottom row "bab", and 0x40 with 010,
    // the top row "aba". In the last, a run of three alternates between 1 and 2 for "bcb", and the
    // literals 2, 0, 1 add "cab".
    const std::pair<Bmp, Art> cases[] = {
        {{3, 2, 1, 0, "\xA0\0\0\0\x40\0\0\0"sv}, {"aba", "bab"}},
        {{3, -2, 4, 0, "\x01\x20\0\0\x22\x10\0\0"sv}, {"abc", "ccb"}},
        {{2, 1, 8, 0, "\x02\xFF\0\0"sv}, {"c#"}},  // The second index is beyond the palette.
        {{2, 1, 16, 0, "\xFF\x7F\x00\x80"sv}, {".#"}},
        {{1, 1, 24, 0, "\x87\x80x\0"sv}, {"x"}},
        {{1, 1, 32, 3, "x\x80\x87\0"sv, {0xFF, 0xFF00, 0xFF0000}}, {"x"}},
        // A run that is too long, a new line, three literals, a jump, a run and the end.
        {{3, 3, 8, 1, "\x09\x01\0\0\0\x03\x02\x01\x02\0\0\0\0\x02\x01\0\x01\x02\0\x01"sv},
         {"aca", "cbc", "bbb"}},
        {{6, 1, 4, 2, "\x03\x12\0\x03\x20\x10\0\x01"sv}, {"bcbcab"}},
    };
    for (const auto& [bmp, expected] : cases) {
        EXPECT_EQ(decompress(bmp.file()), expected) << bmp.depth << " bits";
    }
}

TEST_F(Decoders, RefuseImpossibleBmps) {
    const std::string_view row = "\0\0\0\0"sv;
    const std::string_view no_runs = "\0\x01"sv;
    // In order: an odd depth, a negative width, one row of data for two, an unknown compression,
    // runs in a top-down picture, 8-bit runs at 24 bits, and almost 100 million pixels from two
    // bytes. The last has sides below the limit of 10000, so the side limit alone does not stop
    // it.
    const Bmp cases[] = {{1, 1, 7, 0, row},          {-1, 1, 8, 0, row},     {1, 2, 8, 0, row},
                         {1, 1, 8, 9, row},          {1, -1, 8, 1, no_runs}, {1, 1, 24, 1, no_runs},
                         {9999, 9999, 8, 1, no_runs}};
    for (const Bmp& bmp : cases) {
        EXPECT_EQ(decompress(bmp.file()), Art{}) << &bmp - cases;
    }
}

TEST_F(Decoders, ReadWholeFilesWithinTheLimitAndSurviveDamagedOnes) {
    const std::pair<std::string, Art> cases[] = {{std::string(sample_gif), {"g", "i", "f", "s"}},
                                                 {std::string(sample_jpeg), {".."}},
                                                 {bmp_of({"ab", "cd"}), {"ab", "cd"}}};
    for (const auto& [file, expected] : cases) {
        EXPECT_EQ(decompress(file), expected);
        // Each sample has a side of at least two pixels, so a limit of 1 refuses them all.
        EXPECT_EQ(decompress(file, 1), Art{});
        for (std::size_t i = 0; i < file.size(); ++i) {
            // A cut file gives nothing or the whole picture, never a part.
            EXPECT_THAT(decompress(file.substr(0, i)), testing::AnyOf(Art{}, expected));
            // The result is not compared; the call only has to return and keep status and bitmap
            // in agreement. The limit of 300 keeps damaged sizes small.
            decompress(std::string(file).replace(i, 1, "\xFF"), 300);
        }
    }
}

TEST(PngKit, GivesRgbaOrNothing) {
    YsRawPngDecoder png;
    ASSERT_TRUE(png.decode(bytes_of(sample_png)));
    EXPECT_EQ(std::pair(png.width(), png.height()), std::pair(2, 1));
    // The second pixel is fully transparent but keeps its colour.
    EXPECT_THAT(std::vector(png.rgba().begin(), png.rgba().end()),
                testing::ElementsAre('p', 0x80, 255 - 'p', 255, 'n', 0x80, 255 - 'n', 0));

    for (const std::string_view bad : {""sv, sample_gif, sample_png.substr(0, 45), absurd_png}) {
        EXPECT_FALSE(png.decode(bytes_of(bad)));
        // The same decoder has succeeded before, so a failure must also clear the old size.
        EXPECT_EQ(png.width(), 0);
    }
}

}  // namespace
}  // namespace test
