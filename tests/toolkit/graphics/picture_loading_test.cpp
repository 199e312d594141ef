/*
 * Runs picture loading against archives and loose files that the tests write themselves, and
 * compares the outcome as small letter drawings. A test installs archive entries and files beside
 * the archive, loads the picture called p at a scale, and checks its loaded state, its drawn
 * pixels, its log or the count of graphics handles. The last test skips that path and hands one
 * archive entry straight to the bitmap reader. Since live pictures share a load, a changed archive
 * is seen after the earlier handles are gone.
 */
#include "tests/support/sample_images.h"
#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/image_decoding.h"
#include "tools/skin_compiler/bytes.h"

namespace test {
namespace {

using PictureLoading = GraphicsFixture;

const std::string gif(sample_gif);
const std::string png(sample_png);
const std::string jpeg(sample_jpeg);
const Art gif_art{"g", "i", "f", "s"};

// Each case gives the archive's entries, the loose files and the art to expect, where empty art
// means not loaded. Inside the archive GIF beats BMP, while outside the order is PNG, BMP, GIF,
// JPEG. A broken loose file passes the search on to the next type, but a broken archive entry ends
// it, even with a good PNG outside. A PNG in the archive is not looked for, and a mask alone is no
// picture.
TEST_F(PictureLoading, SearchesTheArchiveAndThenTheFilesBesideIt) {
    const std::string bmp = bmp_of(Art{"b"});
    const struct {
        Files entries;
        Files beside;
        Art expected;
    } cases[] = {
        {{{"p.bmp", bmp}, {"P.GIF", gif}}, {}, gif_art},
        {{{"p.bmp", bmp}}, {{"p.png", png}}, {"b"}},
        {{}, {{"p.bmp", bmp}, {"P.png", png}}, {"pn"}},  // The PNG's own alpha is not used.
        {{}, {{"p.png", "broken"}, {"p.bmp", bmp}, {"p.gif", gif}}, {"b"}},
        {{}, {{"p.bmp", "broken"}, {"p.gif", gif}, {"p.jpg", jpeg}}, gif_art},
        {{}, {{"p.jpg", jpeg}}, {".."}},
        {{{"p.gif", "broken"}, {"p.bmp", bmp}}, {{"p.png", png}}, {}},
        {{{"p.png", png}, {"p_1.bmp", bmp}}, {}, {}},
    };
    for (const auto& [entries, beside, expected] : cases) {
        install(entries, beside);
        const vestor::Picture picture = load();
        ASSERT_EQ(picture.get_rep()->is_loaded(), !expected.empty());
        if (!expected.empty()) {
            EXPECT_EQ(drawn(picture, picture.get_size()), expected);
        }
    }
}

TEST_F(PictureLoading, ANameMayLeadIntoAFolder) {
    install({}, {{"logos/p.png", png}});
    EXPECT_TRUE(vestor::Picture(archive_path, u"logos\\p", true).get_rep()->is_loaded());
}

// At scale 1 the mask's # turns the second pixel into the background o. Scale 2 finds p_x2.bmp and
// draws it as it is. At scale 3 the broken p_x3.gif is passed over, so p.bmp and its mask are both
// stretched, and each pixel becomes a block of three by three.
TEST_F(PictureLoading, PrefersScaledArtAndElseStretchesColoursAndMask) {
    install({{"p.bmp", bmp_of(Art{"a."})},
             {"p_1.bmp", bmp_of(Art{".#"})},
             {"p_8.bmp", bmp_of(Art{"#."})},
             {"p_x2.bmp", bmp_of({"bcde", "fghi"})},
             {"p_x3.gif", "broken"}});
    const std::pair<int, Art> cases[] = {{1, {"ao"}}, {2, {"bcde", "fghi"}}, {3, Art(3, "aaaooo")}};
    for (const auto& [scale, expected] : cases) {
        const vestor::Picture picture = load(scale);
        EXPECT_EQ(drawn(picture, picture.get_size()), expected);
    }
}

// Four times 5000 pixels is 20,000, for the picture in the first case and for its mask in the
// second. The handles are counted while the failed picture still exists, so it must have released
// even the part that did load.
TEST_F(PictureLoading, APictureTooLargeToStretchIsNotLoadedAndLeavesNothingBehind) {
    const std::string wide = bmp_of(Art{std::string(5000, 'a')});
    const std::size_t handles = graphics.handle_count();
    for (const Files& entries :
         {Files{{"p.bmp", wide}}, Files{{"p.bmp", bmp_of(Art{"a"})}, {"p_1.bmp", wide}}}) {
        install(entries);
        const vestor::Picture picture = load(4);
        EXPECT_FALSE(picture.get_rep()->is_loaded());
        EXPECT_EQ(graphics.handle_count(), handles);
    }
}

TEST_F(PictureLoading, LogsItsStages) {
    install({{"p.bmp", bmp_of(Art{"ab"})}, {"p_x2.bmp", bmp_of(Art{"c"})}});
    const std::string stage = "[0-9.]+ PictureRep::PictureRep ";
    EXPECT_THAT(log_of([] {
                    // Braces evaluate from left to right, so the log of scale 2 comes first. Its
                    // scaled art ends the load after stage 1.5, while scale 3 goes through stages
                    // 1, 2 and 3.
                    return std::pair{load(2), load(3)};
                }),
                testing::ContainsRegex(stage + "1\n" + stage + "1.5\n" + stage + "1\n" + stage +
                                       "2\nbmp: Width=2 Height=1 bmBitsPixel=32 bmPlanes=1\n" +
                                       stage + "3\n$"));
}

TEST_F(PictureLoading, HandlesShareOneLoadUntilTheLastIsGone) {
    const std::size_t handles = graphics.handle_count();
    install({{"p.bmp", bmp_of(Art{"a"})}});
    vestor::Picture first = load();
    // The archive changes while the first handle is alive, so a second load that read it again
    // would draw b instead of a. Once both handles are gone, the next load does read b.
    install({{"p.bmp", bmp_of(Art{"b"})}});
    vestor::Picture second = load();

    first = {};
    EXPECT_EQ(drawn(second, {1, 1}), Art{"a"});
    second = {};
    EXPECT_EQ(graphics.handle_count(), handles);
    EXPECT_EQ(drawn(load(), {1, 1}), Art{"b"});
}

TEST_F(PictureLoading, ABmpReadByHandMustLieInsideItsEntry) {
    const Art art{"ab", "cd"};
    const auto read_by_hand = [&](const std::string& bmp) {
        // The 2000 bytes of the next entry keep a read past the end of p.bmp inside the archive
        // file, where it would go unnoticed without a check against the entry's own size.
        install({{"p.bmp", bmp}, {"next", std::string(2000, 'x')}});
        kerno::ZipFile archive(archive_path);
        UniqueBitmap bitmap;
        // The call reports true for a damaged bitmap as well, so the damage shows only in the
        // handle, which stays empty.
        EXPECT_TRUE(vestor::load_zipped_image(archive, u"p.bmp", bitmap));
        return bitmap ? art_of(*graphics.pixels_of(bitmap.get())) : Art{};
    };
    EXPECT_EQ(read_by_hand(bmp_of(art)), art);
    EXPECT_EQ(read_by_hand(bmp_of(art).substr(0, 30)), Art{});

    // These are byte offsets in the standard BMP headers. The art has two rows, so a height of 3,
    // or of -3 for rows stored from the top, asks for one row more than the entry holds. The depth
    // itself takes two bytes, and the four written here also clear the first half of the
    // compression field behind it.
    enum Field { PixelOffset = 10, Width = 18, Height = 22, Depth = 28 };
    const std::pair<Field, int> lies[] = {{PixelOffset, 20},   {PixelOffset, 60}, {PixelOffset, -1},
                                          {Width, 0x7FFFFFFF}, {Width, -2},       {Height, 3},
                                          {Height, -3},        {Depth, 8}};
    for (const auto& [field, value] : lies) {
        const std::string bmp =
            bmp_of(art).replace(field, 4, skin_compiler::Bytes().u32(value).str());
        EXPECT_EQ(read_by_hand(bmp), Art{}) << field << ' ' << value;
    }
}

}  // namespace
}  // namespace test
