/*
 * Finds a picture by name, first in an archive and then in the folder that holds the archive.
 * load_image runs through the decoding steps in a fixed order and stops at the first that yields a
 * bitmap or reports failure. Between archive and folder, may_have_file consults a listing of the
 * folder, made once and kept in files_, to skip names that have no file.
 */
#include "toolkit/graphics/picture_source.h"

#include <utility>

#include "foundation/os/finder.h"
#include "foundation/os/path.h"
#include "toolkit/graphics/image_decoding.h"
#include "toolkit/graphics/shared_cache.h"

namespace vestor {
namespace {

// Files that differ only in extension fall together into one entry, since the question is merely
// whether some file of that name exists.
std::set<std::u16string> list_without_extensions(std::u16string_view folder) {
    struct Lister : os::Finder {
        bool on_file(const std::u16string& path) override {
            // Normalised in the same way as the path that may_have_file looks up; if the two
            // differed, existing files would be missed.
            paths.insert(os::path_normalized(os::path_without_extension(path)));
            return true;
        }
        std::set<std::u16string> paths;
    } lister;
    lister.find(folder, u"*", u"*", false);
    return std::move(lister.paths);
}

}  // namespace

std::shared_ptr<PictureSource> PictureSource::open(std::u16string_view path) {
    return SharedCache<std::u16string, PictureSource>::acquire(std::u16string(path), path);
}

PictureSource::PictureSource(std::u16string_view path)
    : archive_(path), folder_(os::path_directory(path)) {}

UniqueBitmap PictureSource::load_image(const std::u16string& name, int bit_depth) {
    UniqueBitmap bitmap;
    // A step ends the search either by returning false or by filling `bitmap`, which is captured
    // by reference and so read after the step has run. The || chain keeps later steps from running
    // once one has ended it.
    const auto ends_search = [&bitmap](bool step_succeeded) { return !step_succeeded || bitmap; };
    if (ends_search(decode_zip_image(archive_, name + u".gif", bit_depth, bitmap)) ||
        ends_search(decode_zip_image(archive_, name + u".bmp", bit_depth, bitmap)) ||
        ends_search(load_zipped_image(archive_, name + u".bmp", bitmap)) || !may_have_file(name) ||
        ends_search(decode_png_file(name + u".png", folder_, bitmap))) {
        return bitmap;
    }
    // The first of these files that decodes wins; one that is missing or does not decode gives
    // null and the next is tried.
    for (const char16_t* extension : {u".bmp", u".gif", u".jpg"}) {
        bitmap = decode_image_file(os::path_join(folder_, name + extension), screen_depth);
        if (bitmap) {
            break;
        }
    }
    return bitmap;
}

// Most searches are for masks and scaled art that do not exist. One listing answers them all, where
// each would otherwise fail to open four files.
bool PictureSource::may_have_file(const std::u16string& name) {
    // A name with a folder of its own may lie outside the listed folder, so the listing cannot
    // rule it out and the files are simply tried.
    if (!os::path_directory(name).empty()) {
        return true;
    }
    // Made on the first need and kept for the life of this source, so files added to the folder
    // later are not noticed until a new source is opened.
    if (!files_) {
        files_ = list_without_extensions(folder_);
    }
    return files_->contains(os::path_normalized(os::path_join(folder_, name)));
}

}  // namespace vestor
