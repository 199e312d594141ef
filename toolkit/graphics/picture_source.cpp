#include "toolkit/graphics/picture_source.h"

#include "foundation/os/path.h"
#include "toolkit/graphics/image_decoding.h"
#include "toolkit/graphics/shared_cache.h"

namespace vestor {

std::shared_ptr<PictureSource> PictureSource::open(std::u16string_view path) {
    return SharedCache<std::u16string, PictureSource>::acquire(std::u16string(path), path);
}

PictureSource::PictureSource(std::u16string_view path)
    : archive_(path), folder_(os::path_directory(path)) {}

UniqueBitmap PictureSource::load_image(const std::u16string& name, int bit_depth) {
    UniqueBitmap bitmap;
    const auto ends_search = [&bitmap](bool step_succeeded) { return !step_succeeded || bitmap; };
    if (ends_search(decode_zip_image(archive_, name + u".gif", bit_depth, bitmap)) ||
        ends_search(decode_zip_image(archive_, name + u".bmp", bit_depth, bitmap)) ||
        ends_search(load_zipped_image(archive_, name + u".bmp", bitmap)) ||
        ends_search(decode_png_file(name + u".png", folder_, bitmap))) {
        return bitmap;
    }
    for (const char16_t* extension : {u".bmp", u".gif", u".jpg"}) {
        bitmap = decode_image_file(os::path_join(folder_, name + extension), screen_depth);
        if (bitmap) {
            break;
        }
    }
    return bitmap;
}

}  // namespace vestor
