/*
 * Turns device paths into desktop paths, matching one name at a time without regard to case. The
 * candidates come from places, the home's first: find takes the first that exists, list merges
 * them, and place_for_writing uses them to check the parent but answers with a path in the home.
 * Nothing is remembered between calls, so changes on the disk are seen at the next one.
 */
#include "platform/kernel/storage.h"

#include <algorithm>
#include <map>
#include <span>

#include "platform/kernel/folder_entries.h"
#include "platform/kernel/names.h"
#include "platform/kernel/utf.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view program_folder = u"program";

// An error while looking counts as absence instead of throwing.
bool is_there(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::u16string name_of(const fs::directory_entry& entry) {
    return to_utf16(entry.path().filename().native());
}

/// The entry of exactly that name, else one that differs in case, else where it would be.
fs::path locate(const fs::path& folder, std::u16string_view name) {
    fs::path exact = folder / to_utf8(name);
    if (!is_there(exact)) {
        const std::u16string wanted = fold_case(name);
        for (const fs::directory_entry& entry : entries_of(folder)) {
            if (fold_case(name_of(entry)) == wanted) {
                return entry.path();
            }
        }
    }
    return exact;
}

// A name that is not there is appended as spelled, so the result need not exist.
fs::path descend(fs::path folder, std::span<const std::u16string> names) {
    for (const std::u16string& name : names) {
        folder = locate(folder, name);
    }
    return folder;
}

// Compares whole path components: "/a/b" holds "/a/b/c" and itself, but not "/a/bc".
bool contains(const fs::path& outer, const fs::path& inner) {
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first ==
           outer.end();
}

/// True for a link whose target holds one of the folders through which the link was reached.
bool leads_back(const fs::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_symlink(error) || !entry.is_directory(error)) {
        return false;
    }
    const fs::path target = fs::canonical(entry.path(), error);
    // Every folder on the way is resolved, not just the nearest. If "/h/a/out" links to "/ext" and
    // "/ext/back" links to "/h/a", then "/h/a/out/back" is caught only on reaching "/h/a", since
    // its nearest folder resolves to "/ext".
    for (fs::path way = entry.path(); way.has_relative_path();) {
        way = way.parent_path();
        if (contains(target, fs::canonical(way, error))) {
            return true;
        }
    }
    return false;
}

}  // namespace

Storage::Storage(fs::path home, fs::path shipped)
    : home_(std::move(home)), shipped_(std::move(shipped)) {
    // Going through locate reuses a folder spelled "Program" instead of making a second one beside
    // it. Failure throws.
    fs::create_directories(locate(home_, program_folder));
}

std::optional<fs::path> Storage::find(const DevicePath& path) const {
    for (fs::path& place : places(path)) {
        if (is_there(place)) {
            return std::move(place);
        }
    }
    return std::nullopt;
}

std::optional<fs::path> Storage::place_for_writing(const DevicePath& path) const {
    const std::optional<fs::path> folder = find(path.parent());
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error)) {
        return std::nullopt;
    }
    // Looks up the full path in the home, so an existing file whose name differs only in case is
    // written to, not doubled.
    fs::path place = descend(home_, path.names());
    fs::create_directories(place.parent_path(), error);
    return place;
}

std::vector<Storage::Entry> Storage::list(const DevicePath& folder,
                                          std::u16string_view mask) const {
    const std::u16string folded_mask = fold_case(mask);
    std::multimap<std::u16string, Entry> sorted;
    for (const fs::path& place : places(folder)) {
        // Kept apart from the sorted entries until the place is done. Names that differ only in
        // case within one place are thus both listed, while those already found in an earlier
        // place are covered.
        std::multimap<std::u16string, Entry> uncovered;
        for (const fs::directory_entry& entry : entries_of(place)) {
            std::u16string name = name_of(entry);
            std::u16string folded = fold_case(name);
            if (matches_mask(folded, folded_mask) && !sorted.contains(folded) &&
                !leads_back(entry)) {
                uncovered.emplace(std::move(folded), Entry{std::move(name), entry.path()});
            }
        }
        sorted.merge(uncovered);
    }
    std::vector<Entry> entries;
    entries.reserve(sorted.size());
    for (auto& [folded, entry] : sorted) {
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<fs::path> Storage::places(const DevicePath& path) const {
    const std::span names = path.names();
    std::vector<fs::path> result{descend(home_, names)};
    // The shipped folder stands for the program's folder itself, so the first name is dropped:
    // "program\data\x" is sought at "data/x" there. The root is ruled out before the first name is
    // read.
    if (!shipped_.empty() && !path.is_root() &&
        fold_case(names.front()) == fold_case(program_folder)) {
        result.push_back(descend(shipped_, names.subspan(1)));
    }
    return result;
}

}  // namespace platform
