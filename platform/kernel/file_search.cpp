/*
 * Runs a file search over a list that is gathered in full when the search begins, so later changes
 * to the folder do not show in it. FindFirstFileW splits the pattern into a folder and a last
 * name, describes each match and stores the results behind a handle. FindNextFileW then takes
 * entries from the front of that store, and also supplies the first one.
 */
#include <deque>

#include <sys/stat.h>

#include "platform/api/files.h"
#include "platform/kernel/file_time.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/kernel_object.h"
#include "platform/kernel/names.h"
#include "platform/kernel/storage.h"

using namespace platform;

namespace {

struct Search final : KernelObject {
    explicit Search(std::deque<WIN32_FIND_DATAW> found) : remaining(std::move(found)) {}

    // The entries not yet handed out, in the order the storage listed them.
    std::deque<WIN32_FIND_DATAW> remaining;
};

/// Nothing for what is neither file nor folder, such as a broken link.
std::optional<WIN32_FIND_DATAW> describe(const Storage::Entry& entry, bool in_root) {
    struct stat status {};
    if (::stat(entry.path.c_str(), &status) != 0 ||
        !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))) {
        return std::nullopt;
    }
    // Not every file system keeps a time of creation; all keep this one.
    WIN32_FIND_DATAW data{.ftCreationTime = to_file_time(status.st_mtim), .cFileName = entry.name};
    if (S_ISDIR(status.st_mode)) {
        // Only a folder directly in the root counts as a card, and its name may go on after the
        // prefix, as in "STORAGE CARD 2".
        const bool is_card = in_root && fold_case(entry.name).starts_with(u"STORAGE CARD");
        data.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY | (is_card ? FILE_ATTRIBUTE_TEMPORARY : 0);
    } else {
        data.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
        data.nFileSizeLow = static_cast<DWORD>(status.st_size);
    }
    return data;
}

}  // namespace

HANDLE FindFirstFileW(std::u16string_view pattern, WIN32_FIND_DATAW& entry) {
    const Kernel* kernel = Kernel::current();
    const auto path = DevicePath::parse(pattern);
    // The root has no last name to serve as the pattern, so it must be refused before
    // names().back() is called.
    if (!kernel || !path || path->is_root()) {
        return fail(ERROR_PATH_NOT_FOUND, INVALID_HANDLE_VALUE);
    }
    const DevicePath folder = path->parent();
    std::deque<WIN32_FIND_DATAW> found;
    for (const Storage::Entry& listed : kernel->storage().list(folder, path->names().back())) {
        if (auto data = describe(listed, folder.is_root())) {
            found.push_back(std::move(*data));
        }
    }
    if (found.empty()) {
        // Tells a folder without matches from a folder that is not there.
        return fail(kernel->storage().find(folder) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND,
                    INVALID_HANDLE_VALUE);
    }
    const HANDLE search = open_object<Search>(std::move(found));
    FindNextFileW(search, entry);
    SetLastError(ERROR_SUCCESS);
    return search;
}

bool FindNextFileW(HANDLE search, WIN32_FIND_DATAW& entry) {
    const auto found = find_object<Search>(search);
    if (!found) {
        return false;
    }
    // Running out does not close the search; its handle stays open until FindClose.
    if (found->remaining.empty()) {
        return fail(ERROR_NO_MORE_FILES, false);
    }
    entry = std::move(found->remaining.front());
    found->remaining.pop_front();
    return true;
}

bool FindClose(HANDLE search) { return close_object<Search>(search); }
