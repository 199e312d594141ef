#include "foundation/os/finder.h"

#include "foundation/os/log.h"
#include "foundation/os/path.h"

namespace {

/// False when `visit` stopped the search.
bool for_each_entry(std::u16string_view pattern, auto visit) {
    WIN32_FIND_DATAW entry;
    const HANDLE found = FindFirstFileW(os::expanded_path(pattern), entry);
    if (found == INVALID_HANDLE_VALUE) {
        return true;
    }
    const os::Finder::FindHandle search(found);
    do {
        if (!visit(entry)) {
            return false;
        }
    } while (FindNextFileW(search.get(), entry));
    return true;
}

bool has(const WIN32_FIND_DATAW& entry, DWORD attributes) {
    return (entry.dwFileAttributes & attributes) == attributes;
}

}  // namespace

bool os::Finder::find(std::u16string_view folder, std::u16string_view file_mask,
                      std::u16string_view folder_mask, bool recurse) {
    const auto visit_file = [&](const WIN32_FIND_DATAW& entry) {
        return has(entry, FILE_ATTRIBUTE_DIRECTORY) || on_file(path_join(folder, entry.cFileName));
    };
    const auto visit_folder = [&](const WIN32_FIND_DATAW& entry) {
        const std::u16string& name = entry.cFileName;
        if (!has(entry, FILE_ATTRIBUTE_DIRECTORY) || name == u"." || name == u"..") {
            return true;
        }
        const std::u16string path = path_join(folder, name);
        return on_dir(path) && (!recurse || find(path, file_mask, folder_mask, recurse));
    };

    if (for_each_entry(path_join(folder, file_mask), visit_file)) {
        for_each_entry(path_join(folder, folder_mask), visit_folder);
    }
    return true;
}

bool find_drives(os::Finder& finder, std::u16string_view my_documents) {
    const std::u16string documents = os::expanded_path(my_documents);
    os::log() << "find_drives: mydoc={" << documents << "}\n";

    for_each_entry(u"\\*", [&](const WIN32_FIND_DATAW& entry) {
        if (!has(entry, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_TEMPORARY)) {
            return true;
        }
        const std::u16string card = os::path_join(u"\\", entry.cFileName);
        // With its separator, or "\Storage Card" would claim what lies on "\Storage Card2".
        if (os::path_starts_with(card + u'\\', documents)) {
            os::log() << "skipping result={" << card << "}\n";
            return true;
        }
        os::log() << "returning result={" << card << "}\n";
        return finder.on_dir(card);
    });
    return true;
}
