#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

namespace platform {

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
