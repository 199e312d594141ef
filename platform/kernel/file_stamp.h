#pragma once

#include <chrono>
#include <cstdint>

#include <sys/stat.h>

namespace platform {

/// What changes when a file does. All zero for a missing file.
struct FileStamp {
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::chrono::nanoseconds changed{};

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

inline FileStamp stamp_of(const char* path) {
    struct stat status {};
    if (::stat(path, &status) != 0) {
        return {};
    }
    return {status.st_ino, status.st_size,
            std::chrono::seconds(status.st_ctim.tv_sec) +
                std::chrono::nanoseconds(status.st_ctim.tv_nsec)};
}

}  // namespace platform
