/*
 * Checks drawing, copying and the life of handles in the GDI functions, mostly by comparing small
 * sheets of letters with the expected ones. A fixture owns the graphics device on which the
 * handles depend. The cases favour the edges: clipping, overlap, extreme sizes and handles that
 * outlive their object or the device.
 */
#include <climits>
#include <cstring>
#include <optional>

#include <gtest/gtest.h>

#include "platform/api/gdi.h"
#include "platform/graphics/device_context.h"
#include "tests/support/sheet.h"

namespace test {
namespace {

class Gdi : public testing::Test {
protected:
    static void fill(HDC context, const RECT& area, char symbol) {
        const UniqueBrush brush(CreateSolidBrush(platform::to_colorref(pixel_of(symbol))));
        EXPECT_TRUE(FillRect(context, area, brush.get()));
    }

    // Optional, so that a test can destroy the device while handles to it are still around.
    std::optional<platform::Graphics> graphics{std::in_place, platform::DeviceProfile{}};
};

TEST_F(Gdi, AClipNarrowsAContextButNeverWidensItsLimit) {
    const auto surface = std::make_shared<platform::Surface>(surface_of({"......", "......"}));
    // The context may touch columns 1 to 4 of the first row, and its own origin lies at column 2.
    const UniqueDC context(graphics->create_context(surface, {1, 0, 5, 1}, {2, 0}));

    // Removing the clip leaves the limit in force, so "a" fills columns 1 to 4. The two clips then
    // leave 0 to 2 in the context's coordinates, which are columns 2 and 3 of the surface.
    SelectClipRgn(context.get(), nullptr);
    fill(context.get(), platform::everywhere, 'a');
    IntersectClipRect(context.get(), 0, 0, 9, 9);
    IntersectClipRect(context.get(), -9, 0, 2, 9);
    fill(context.get(), platform::everywhere, 'b');

    EXPECT_EQ(art_of(*surface), (Art{".abba.", "......"}));
    EXPECT_EQ(GetPixel(context.get(), 0, 0), RGB('b', 0x80, 255 - 'b'));
    EXPECT_EQ(GetPixel(context.get(), 4, 0), CLR_INVALID);
}

TEST_F(Gdi, TransfersTakeTheNearestPixelAndClipToBothSides) {
    // A target pixel takes the source pixel under its centre: three pixels squeezed into one give
    // position 1.5, hence "b". Pixels with no source stay untouched, and a negative or zero width
    // draws nothing. The cases with `INT_MAX` and `INT_MIN` need arithmetic that does not
    // overflow.
    const Sheet source({"abc"});
    const struct {
        int x, width, source_x, source_width;
        std::string expected;
    } cases[] = {
        {1, 3, 0, 3, ".abc.."},       {-1, 3, 0, 3, "bc...."},      {0, 6, -2, 6, "..abc."},
        {0, 6, 0, 3, "aabbcc"},       {-1, 6, 0, 3, "abbcc."},      {0, 6, 1, 3, "bbcc.."},
        {0, 1, 0, 3, "b....."},       {0, -3, 0, 3, "......"},      {0, 3, 0, 0, "......"},
        {0, INT_MAX, 0, 3, "aaaaaa"}, {INT_MAX, 9, 0, 3, "......"}, {0, 6, INT_MIN, 6, "......"},
    };
    for (const auto& [x, width, source_x, source_width, expected] : cases) {
        const Sheet target(6, 2);
        StretchBlt(target.context(), x, 0, width, 2, source.context(), source_x, 0, source_width, 1,
                   SRCCOPY);
        EXPECT_EQ(target.art(), Art(2, expected)) << x << ' ' << width << ' ' << source_x;
    }
}

TEST_F(Gdi, ATransferMayOverlapItself) {
    const Sheet sheet({"a", "b", "c"});
    // Copies the first two rows one row down. A plain copy from the top would read row 1 after
    // overwriting it and give "a", "a", "a".
    BitBlt(sheet.context(), 0, 1, 1, 2, sheet.context(), 0, 0, SRCCOPY);
    EXPECT_EQ(sheet.art(), (Art{"a", "a", "b"}));
}

TEST_F(Gdi, OrAndAndAreBitwiseAndSpareTheTargetsAlpha) {
    const Sheet source(1, 1);
    const Sheet target(1, 1);
    // The top byte is alpha. For the green byte, 0x0F and 0xF0 give 0xFF with OR and 0x00 with
    // AND; the target's 0x33 stays in both, and only a plain copy brings in 0x0F.
    source.surface().pixels()[0] = 0x0F'CC'0F'00;
    for (const auto& [operation, expected] : {std::pair{SRCPAINT, 0x33'EE'FF'55U},
                                              {SRCAND, 0x33'88'00'00U},
                                              {SRCCOPY, 0x0F'CC'0F'00U}}) {
        target.surface().pixels()[0] = 0x33'AA'F0'55;
        BitBlt(target.context(), 0, 0, 1, 1, source.context(), 0, 0, operation);
        EXPECT_EQ(target.surface().pixels()[0], expected);
    }
}

TEST_F(Gdi, ASectionShowsWhatWasWrittenToItsBits) {
    BITMAPINFO info{.bmiHeader = {.biWidth = 3, .biHeight = 2, .biBitCount = 1}};
    info.bmiColors[1] = {255, 255, 255};
    void* bits = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(info, bits));
    // One bit for each pixel, in rows of four bytes. The first row is the bottom one: 100 gives
    // ".##", as colour 1 is white and colour 0 black.
    const BYTE rows_bottom_first[] = {0b1000'0000, 0, 0, 0, 0b0110'0000, 0, 0, 0};
    std::memcpy(bits, rows_bottom_first, sizeof rows_bottom_first);

    const UniqueDC memory(CreateCompatibleDC({}));
    SelectObject(memory.get(), bitmap.get());
    const Sheet target(3, 2, 'x');
    BitBlt(target.context(), 0, 0, 3, 2, memory.get(), 0, 0, SRCCOPY);
    EXPECT_EQ(target.art(), (Art{"#..", ".##"}));
}

TEST_F(Gdi, AbsurdSizesGiveNoObject) {
    // `INT_MIN` has no positive counterpart, so a height cannot simply be negated. The last pair
    // would need 400 million bytes at 32 bits.
    for (const auto& [width, height] :
         {std::pair{0, 1}, {-1, 1}, {1, INT_MIN}, {INT_MAX, INT_MAX}, {10000, 10000}}) {
        void* bits = nullptr;
        EXPECT_EQ(CreateCompatibleBitmap({}, width, height), HBITMAP{});
        EXPECT_EQ(
            CreateDIBSection(
                {.bmiHeader = {.biWidth = width, .biHeight = height, .biBitCount = 32}}, bits),
            HBITMAP{});
    }
    EXPECT_EQ(CreateFontIndirectW({.lfHeight = INT_MIN}), HFONT{});
}

TEST_F(Gdi, StaleHandlesFailQuietlyEvenWithoutADevice) {
    const UniqueDC context(CreateCompatibleDC({}));
    const HBITMAP bitmap = CreateCompatibleBitmap(context.get(), 2, 2);
    const HBITMAP stock = SelectObject(context.get(), bitmap);

    EXPECT_FALSE(DeleteObject(stock));
    // The handle is dead from here on, but the context keeps the bitmap itself, so it can be read
    // and yet not selected again.
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(GetPixel(context.get(), 1, 1), RGB(0, 0, 0)) << "it is still selected";
    EXPECT_EQ(SelectObject(context.get(), bitmap), HBITMAP{});

    // The context outlives the device, and its destructor must cope with that as well.
    graphics.reset();
    EXPECT_EQ(GetPixel(context.get(), 1, 1), CLR_INVALID);
    EXPECT_FALSE(DeleteDC(context.get()));
}

}  // namespace
}  // namespace test
