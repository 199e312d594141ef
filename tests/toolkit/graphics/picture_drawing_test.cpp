/*
 * Checks how a picture is cut into corners, edges and a centre, how these pieces fill a target,
 * and which points of it count as hit. Small pictures are written into an archive as rows of
 * symbols, drawn on a sheet and read back as symbols, so an expected result can be compared by
 * eye. Masks, alpha and clips are tested on the same path.
 */
#include "tests/toolkit/graphics/graphics_fixture.h"

namespace test {
namespace {

using kerno::Point;
using vestor::Picture;

class PictureDrawing : public GraphicsFixture {
protected:
    // Measures the borders inwards from the source rectangle, so a test that changes the rectangle
    // has to do so first.
    static Picture with_borders(Picture picture, Point top_left, Point bottom_right) {
        picture.set_inner_top_left(picture.get_source_top_left() + top_left);
        picture.set_inner_bottom_right(picture.get_source_bottom_right() - bottom_right);
        return picture;
    }

    /// A row at `y` of a picture drawn at (1, 0), with a pixel to spare on either side.
    static std::string hits(const Picture& picture, Point size, int y = 0) {
        std::string row;
        for (int x = 0; x < size.x + 2; ++x) {
            // hit_test is true where the picture is missed, so 'X' stands for a hit. The first and
            // last columns lie outside the picture and must read '-'.
            row += picture.hit_test({x, y}, {1, 0}, size) ? '-' : 'X';
        }
        return row;
    }
};

TEST_F(PictureDrawing, CornersStayWhileEdgesAndCentreStretchOrTile) {
    install({{"p.bmp", bmp_of({"zzzzz", "zAabB", "zc12e", "zd34f", "zCghD"})}});
    Picture picture = load();
    // Leaves out the row and column of z, so none may turn up in the result.
    picture.set_source_top_left({1, 1});
    picture = with_borders(picture, {1, 1}, {1, 1});

    // The centre of 2 by 2 grows to 4 by 4, each pixel doubled. Tiled over 5 by 3 it repeats
    // instead and is cut off in the middle of a tile.
    EXPECT_EQ(drawn(picture, {6, 6}),
              (Art{"AaabbB", "c1122e", "c1122e", "d3344f", "d3344f", "CgghhD"}));
    picture.set_stretch(false);
    EXPECT_EQ(drawn(picture, {7, 5}), (Art{"AababaB", "c12121e", "d34343f", "c12121e", "CghghgD"}));
}

TEST_F(PictureDrawing, BordersGiveWayAndNeverLeaveTheTarget) {
    install({{"p.bmp", bmp_of(Art{"abcdefgh"})}});
    const struct {
        // The borders lose their inner pixels first. At width 3 the left one keeps "a" and the
        // right one "gh"; at width 2 the longer border takes all the room.
        int left, right, width;
        std::string expected;
    } cases[] = {{3, 4, 7, "...abcefgh"}, {3, 4, 6, "...abcfgh."}, {3, 4, 3, "...agh...."},
                 {1, 7, 2, "...gh....."}, {7, 1, 2, "...ab....."}, {3, 4, 0, ".........."}};
    for (const auto& [left, right, width, expected] : cases) {
        const Easel easel(10, 1);
        with_borders(load(), {left, 0}, {right, 0}).draw(easel.canvas, {3, 0}, {width, 1});
        EXPECT_EQ(easel.art(), Art{expected});
    }
}

TEST_F(PictureDrawing, APieceOfOneSkinPixelIsAPlainColourWhereItsMaskIsWhite) {
    // At scale 2 a skin pixel is 2 by 2 pixels, so each of the three pieces is one. Its upper left
    // pixel decides: a and c fill the ends, while the middle has '#' there in the mask and lets
    // the background through.
    install(
        {{"p_x2.bmp", bmp_of({"ab12cd", "ef34gh"})}, {"p_x2_1.bmp", bmp_of({"..#...", "......"})}});
    EXPECT_EQ(drawn(with_borders(load(2), {2, 0}, {2, 0}), {7, 3}), Art(3, "aaooocc"));
}

TEST_F(PictureDrawing, AlphaBlendsIn256thsAlsoInOnePixelStrips) {
    platform::Surface color(3, 1);
    platform::Surface alpha(3, 1);
    color.fill(color.bounds(), 0xFF8000);
    // One alpha for each column: 64, 255 and 0. With borders of one pixel, each column is a piece
    // of its own, and the middle one is stretched to two.
    std::ranges::copy(std::array{0x404040U, 0xFFFFFFU, 0U}, alpha.pixels().begin());
    install({{"p.bmp", bmp_of(color)}, {"p_8.bmp", bmp_of(alpha)}});

    const Easel easel(4, 2);
    easel.canvas.fill_rect({}, {4, 2}, {0x00, 0x40, 0xFF});
    with_borders(load(), {1, 0}, {1, 0}).draw(easel.canvas, {}, {4, 2});

    // At alpha 64, red is 64 * 255 / 256, green (192 * 64 + 64 * 128) / 256, blue 192 * 255 / 256.
    const COLORREF expected[] = {RGB(63, 80, 191), RGB(254, 127, 0), RGB(254, 127, 0),
                                 RGB(0, 64, 255)};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(GetPixel(easel.context(), x, 1), expected[x]) << x;
    }
}

TEST_F(PictureDrawing, AClipShowsItsPartOfTheWholeHoweverLargeThatIs) {
    // The first name is not one the picture looks for, so the first round draws without a mask and
    // the second with alpha.
    for (const char* mask : {"none.bmp", "p_8.bmp"}) {
        install({{"p.bmp", bmp_of({"abc", "def"})}, {mask, bmp_of({"x.y", "#z."})}});
        const Picture tiled(archive_path, u"p", false);
        const Easel whole(9, 6);
        tiled.draw(whole.canvas, {}, {9, 6});
        const Easel expected(9, 6);
        expected.surface().copy({4, 3}, whole.surface(), {4, 3, 8, 5});

        const Easel clipped(9, 6);
        const vestor::ScopedClip clip(clipped.canvas, {4, 3}, {4, 2});
        // The offsets are whole multiples of the 3 by 2 tile, so within the clip the pattern falls
        // just as it does when drawn from 0, 0.
        tiled.draw(clipped.canvas, {-300000, -200000}, {900000, 900000});
        EXPECT_EQ(clipped.ink(), (RECT{4, 3, 8, 5}));
        EXPECT_EQ(clipped.surface(), expected.surface());
    }
}

TEST_F(PictureDrawing, HitsFollowTheMaskThroughTheSlices) {
    install({{"p.bmp", bmp_of(Art{"abcdef"})}, {"p_8.bmp", bmp_of(Art{"#.#xy#"})}});
    Picture picture = with_borders(load(), {2, 0}, {2, 0});
    // The two centre pixels of the mask, '#' and 'x', are stretched to three columns each, giving
    // three misses and three hits. Tiled, they alternate.
    EXPECT_EQ(hits(picture, {10, 1}), "--X---XXXX--");
    // Row 1 lies below a picture that is one row high.
    EXPECT_EQ(hits(picture, {10, 1}, 1), "------------");
    picture.set_stretch(false);
    EXPECT_EQ(hits(picture, {10, 1}), "--X-X-X-XX--");
}

TEST_F(PictureDrawing, WithoutAMaskAllIsHitAndWithoutAPictureNothing) {
    // Nothing is installed yet, so load() finds no picture and must act like an empty one.
    for (const Picture& nothing : {Picture(), load()}) {
        EXPECT_EQ(hits(nothing, {3, 1}), "-----");
        EXPECT_EQ(drawn(nothing, {3, 1}), Art{"ooo"});
    }
    install({{"p.bmp", bmp_of(Art{"#"})}});
    EXPECT_EQ(hits(load(), {3, 1}), "-XXX-");
}

}  // namespace
}  // namespace test
