// From source text to pixels, at scales 1 and 2.
#include "tests/support/pixel_art.h"
#include "tests/support/sheet.h"
#include "tests/support/toolkit_fixture.h"
#include "tools/skin_compiler/output.h"
#include "tools/skin_compiler/parser.h"

namespace vestor {
namespace {

using test::Art;

// The test parameter is the scale. Sizes and expected art are written in skin units, and the
// helpers enlarge both, so one expectation serves both scales.
class SkinDrawing : public testing::TestWithParam<int>, public test::ToolkitFixture {
protected:
    SkinDrawing() : ToolkitFixture(test::smartphone) {}

    /// Loads a plain skin with one kind, after giving its first picture the mask, if there is one.
    void load(const std::string& kind, const Art& mask = {}) {
        const auto skin =
            skin_compiler::parse("screen 100, 100 kind K {" + kind + "}", device.home() / "source");
        skin_compiler::save_plain(skin, device.home() / "plain.skin");
        if (!mask.empty()) {
            // The mask is found by its name, the picture's own with _1 added, beside the saved
            // skin. It must be written before the skin is loaded, and the name is taken from the
            // compiled picture list.
            device.write_file(skin.pictures.entries()[0].name + "_1.bmp", test::bmp_of(mask));
        }
        // The skin is made for 100 by 100, so a screen of this size yields the test's scale.
        properties.load_skin(u"\\plain.skin", {100 * scale, 100 * scale});
    }

    // Takes the size in skin units, draws on a sheet filled with the background letter, and hands
    // the painter the size in real pixels.
    platform::Surface draw(kerno::Point size, char background, const auto& paint) const {
        size *= scale;
        const test::Sheet sheet(size.x, size.y, background);
        CanvasImpl canvas(sheet.context(), {}, size);
        paint(Canvas(canvas), size);
        return sheet.surface();
    }

    platform::Surface draw_picture(kerno::Point size, char background) const {
        return draw(size, background, [&](const Canvas& canvas, kerno::Point scaled) {
            properties.get_picture(u"", u"K", u"P", {}).draw(canvas, {}, scaled);
        });
    }

    // Turns each pixel into a square block. At scale 2 the row ab becomes aabb, and that row is
    // added twice.
    Art enlarged(const Art& art) const {
        Art result;
        for (const std::string& row : art) {
            std::string wide;
            for (const char pixel : row) {
                wide.append(scale, pixel);
            }
            result.insert(result.end(), scale, wide);
        }
        return result;
    }

    const int scale = GetParam();
};

INSTANTIATE_TEST_SUITE_P(AtScale, SkinDrawing, testing::Values(1, 2));

TEST_P(SkinDrawing, NineSlicesOfACroppedDrawing) {
    device.write_file("frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="3">
        <rect width="6" height="3" fill="{ink}"/>
        <rect x="3" y="1" width="1" height="1" fill="white"/></svg>)");
    // The crop keeps columns 2 to 5, so the white pixel at column 3 lands in column 1, and the
    // middle row reads #.##. A border of 1 leaves a centre of two pixels, white and black, to
    // cover four. Stretched it becomes ..## and tiled it becomes .#.#, each between the black
    // border columns. The name in braces in the drawing is filled in from the let.
    const std::string frame =
        R"(let ink = #000000 picture P = "frame.svg" crop 2, 0, 4, 3 border 1)";

    load(frame);
    EXPECT_EQ(test::art_of(draw_picture({6, 4}, 'o')),
              enlarged({"######", "#..###", "#..###", "######"}));
    load(frame + " tiled");
    EXPECT_EQ(test::art_of(draw_picture({6, 4}, 'o')),
              enlarged({"######", "#.#.##", "#.#.##", "######"}));
}

TEST_P(SkinDrawing, AMaskLetsTheBackgroundThrough) {
    load("picture P = solid #FFFFFF size 3, 2", {".#.", "#.#"});
    // A # in the mask lets the background o through, and a dot keeps the picture's white.
    EXPECT_EQ(test::art_of(draw_picture({3, 2}, 'o')), enlarged({".o.", "o.o"}));
}

TEST_P(SkinDrawing, AlphaIsBlended) {
    load("picture P = solid #FF400080 size 2, 2");
    // The surface is named in the loop's head so that it outlives the loop over its pixels. The
    // alpha of 0x80 is 128 of 255 over white: green is 64 * 128 / 255 + 127, about 159 or 0x9F,
    // blue is 127 or 0x7F, and red stays 0xFF.
    for (const platform::Surface drawn = draw_picture({3, 3}, '.'); auto pixel : drawn.pixels()) {
        EXPECT_EQ(pixel & platform::color_bits, 0xFF9F7FU);
    }
}

TEST_P(SkinDrawing, TextGrowsWithTheScale) {
    load(R"(font F = "15 1 0 0 Roboto" color F = #000000)");
    const auto drawn = draw({40, 40}, '.', [&](const Canvas& canvas, kerno::Point size) {
        // The fallback colour is red, so black pixels in the result prove that the skin's colour
        // was used. Font and colour share the name F and are told apart by their type.
        properties.get_font(u"", u"K", u"F", {})
            .draw_text(canvas, properties.get_color(u"", u"K", u"F", {255, 0, 0}), u"H", {}, size,
                       HAlignment::Center, VAlignment::Center);
    });
    // 15 points are 20 pixels, of which a capital takes some seven tenths.
    const RECT ink = test::ink_bounds(drawn);
    EXPECT_NEAR(ink.bottom - ink.top, 14 * scale, 2);
    // Left plus right is twice the middle of the letter, so 40 * scale means that it is centred in
    // a width of 40 * scale.
    EXPECT_NEAR(ink.left + ink.right, 40 * scale, 2);
    EXPECT_THAT(test::art_of(drawn), testing::Contains(testing::HasSubstr("#")));
}

}  // namespace
}  // namespace vestor
