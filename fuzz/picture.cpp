// Any bytes go through each way of loading a picture, and what comes out can be drawn.

#include "fuzz/support/target.h"
#include "tests/support/test_device.h"
#include "toolkit/graphics/hdc_selector.h"
#include "toolkit/graphics/image_decoding.h"
#include "toolkit/graphics/screen_context.h"
#include "tools/skin_compiler/archive.h"

namespace {

// Does nothing when GetObjectW has no facts to give. Otherwise the full width and height are read,
// whatever they are, and scaled to 8 by 8.
void draw(const UniqueBitmap& bitmap) {
    if (BITMAP facts; GetObjectW(bitmap.get(), facts)) {
        constexpr int side = 8;
        const vestor::ScreenContext screen;
        const vestor::HDCSelector source(screen.get(), bitmap.get());
        StretchBlt(screen.get(), 0, 0, side, side, source.get(), 0, 0, facts.bmWidth,
                   facts.bmHeight, SRCCOPY);
    }
}

}  // namespace

void fuzz::run(std::string_view input) {
    static test::TestDevice device;
    device.write_file("picture", input);
    // The same bytes become an archive entry, so the zip reader hands the decoder what the plain
    // file holds.
    device.write_file("archive", skin_compiler::make_archive({{"picture", std::string(input)}}));
    kerno::ZipFile archive(u"\\archive");

    UniqueBitmap bitmap = vestor::decode_image_file(u"\\picture", vestor::screen_depth);
    draw(bitmap);
    // This call and the next get a bitmap that may already hold a picture, so replacing one is
    // tried too.
    vestor::decode_png_file(u"picture", u"\\", bitmap);
    vestor::load_zipped_image(archive, u"picture", bitmap);
    draw(bitmap);
}
