#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include <dirent.h>

namespace platform {

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

/// A listing that `readdir` goes through, for the kind of each entry or its descriptor.
using OpenFolder = std::unique_ptr<DIR, CloseFolder>;

/// In a fixed order; empty if the folder cannot be read.
inline std::vector<std::filesystem::directory_entry> entries_of(
    const std::filesystem::path& folder) {
    std::vector<std::filesystem::directory_entry> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator next(folder, error), end; !error && next != end;
         next.increment(error)) {
        entries.push_back(*next);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace platform
