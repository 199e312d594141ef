/*
 * Finds the vCard files below a folder and picks the folder that a new card goes into. The walk
 * keeps a set of folders still to be listed, and listing one adds its sub-folders to that same set
 * until none is left. Folders are told apart by their resolved path, so links that form a circle
 * cannot keep the walk going. An error in one folder goes to the caller's report, and the walk
 * carries on with the next.
 */
#include "platform/services/contacts/vcard_files.h"

#include <algorithm>
#include <map>
#include <set>

#include <dirent.h>
#include <sys/stat.h>

#include "platform/kernel/file_descriptor.h"
#include "platform/kernel/folder_entries.h"
#include "platform/services/vcard/ascii.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Adds the folder's own vCard files and sub-folders to the lists, and those of the files that are
/// links to `links`. Most file systems give the kind of each entry with the listing, so a file
/// costs no look of its own; a link does, to see where it leads.
std::error_code list_folder(const fs::path& folder, std::vector<std::string>& files,
                            std::set<fs::path>& folders, std::vector<std::string>* links) {
    const OpenFolder entries(::opendir(folder.c_str()));
    if (!entries) {
        return last_system_error();
    }
    // `readdir` returns null both at the end and on failure, and only `errno` tells the two apart.
    // It is cleared before each call because the looks taken in the body may have set it.
    for (errno = 0; const dirent* const entry = ::readdir(entries.get()); errno = 0) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        const fs::path path = folder / entry->d_name;
        struct stat status {};
        const bool is_unknown = entry->d_type == DT_UNKNOWN;
        const bool is_link =
            entry->d_type == DT_LNK ||
            (is_unknown && ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode));
        // If `lstat` failed for an entry of unknown kind, `status` is still zero and the entry
        // counts as no folder.
        const bool is_folder =
            is_link ? ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)
                    : entry->d_type == DT_DIR || (is_unknown && S_ISDIR(status.st_mode));
        if (is_folder) {
            folders.insert(path);
        } else if (is_vcard_name(entry->d_name)) {
            files.push_back(path);
            if (is_link && links != nullptr) {
                links->push_back(path);
            }
        }
    }
    return errno != 0 ? last_system_error() : std::error_code();
}

}  // namespace

bool is_vcard_name(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && vcard::is_keyword(name.substr(dot), ".VCF");
}

std::vector<std::string> list_vcard_files(const fs::path& folder, const UnreadableFolder& report,
                                          std::vector<std::string>* links) {
    std::vector<std::string> files;
    std::set<fs::path> pending{folder};
    std::set<fs::path> visited;
    while (!pending.empty()) {
        const fs::path next = pending.extract(pending.begin()).value();
        std::error_code error;
        if (const fs::path real = fs::canonical(next, error);
            !error && visited.insert(real).second) {
            error = list_folder(next, files, pending, links);
        }
        // A folder that is missing, the root included, is passed over in silence and adds no
        // files.
        if (error && error != std::errc::no_such_file_or_directory) {
            report(next, error);
        }
    }
    std::ranges::sort(files);
    return files;
}

fs::path folder_for_new_card(const fs::path& root, const std::vector<std::string>& files) {
    std::map<fs::path, int> counts;
    for (const std::string& file : files) {
        // The empty last part gives each key a trailing slash, so `/c/a.vcf` counts for `/c/` and
        // matches the root whether that was written `/c` or `/c/`.
        ++counts[fs::path(file).parent_path() / ""];
    }
    if (counts.empty() || counts.contains(root / "")) {
        return root;
    }
    // On a tie the first folder in path order wins, as the map is sorted.
    return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })
        ->first;
}

}  // namespace platform
