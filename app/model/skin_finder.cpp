/*
 * Collects matching skins from three places while the finder is being constructed. Each search
 * reports its files to `on_file()`, which checks the skin's header and adds an entry. The places
 * are searched in a fixed order, and `Settings` falls back to the first entry, so skins at `path`
 * take precedence.
 */
#include "app/model/skin_finder.h"

#include "foundation/os/file_info.h"
#include "foundation/os/path.h"
#include "foundation/os/registry.h"
#include "toolkit/skin/properties.h"

namespace {

constexpr std::u16string_view skin_mask = u"*.skin";

}  // namespace

SkinFinder::SkinFinder(std::u16string_view path, std::u16string_view skin_name,
                       kerno::Point screen_size, std::u16string_view registry_key)
    : skin_name_(skin_name), screen_size_(screen_size) {
    if (const std::u16string own = os::expanded_path(path); os::FileInfo(own).is_directory()) {
        on_dir(own);
    } else {
        on_file(own);
    }

    // The folder mask is meant to match no folder, which keeps the search out of the subfolders of
    // Windows.
    find(u"%windows%", skin_mask, u"find.nothing", false);

    for (const std::u16string& sub_key : os::registry_subkeys(registry_key)) {
        std::u16string folder;
        if (os::registry_read_string(os::path_join(registry_key, sub_key), u"", folder)) {
            on_dir(folder);
        }
    }
}

bool SkinFinder::on_file(const std::u16string& path) {
    if (vestor::Properties::check_version(path, skin_name_, screen_size_)) {
        entries.push_back({os::path_title(path), path, skin_name_});
    }
    // A file that fails the check gives the same result as one that was added.
    return true;
}

bool SkinFinder::on_dir(const std::u16string& path) { return find(path, skin_mask, u"*", false); }
