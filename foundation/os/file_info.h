#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/api/files.h"

namespace os {

/// One moment in three forms.
struct DateTime {
    DateTime() { set({}); }
    void set(const FILETIME& time);

    SYSTEMTIME parts;
    FILETIME file_time;
    /// 100-nanosecond units since 1 January 1601.
    std::uint64_t ticks = 0;
};

/// What the file system said of a path when this was made.
struct FileInfo {
    explicit FileInfo(std::u16string_view file_path);

    bool is_directory() const;

    std::u16string path;
    /// `INVALID_FILE_ATTRIBUTES` when the path was not found.
    DWORD attributes = INVALID_FILE_ATTRIBUTES;
    DWORD last_error = ERROR_SUCCESS;
    DWORD size = 0;
    /// In local time.
    DateTime created;
};

}  // namespace os
