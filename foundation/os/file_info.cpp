#include "foundation/os/file_info.h"

#include "foundation/os/path_macros.h"

namespace os {

void DateTime::set(const FILETIME& time) {
    file_time = time;
    if (FileTimeToSystemTime(time, parts)) {
        ticks = std::uint64_t{time.dwHighDateTime} << 32U | time.dwLowDateTime;
    }
}

FileInfo::FileInfo(std::u16string_view file_path) : path(file_path) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(expand_path_macros(path), found);
    if (search != INVALID_HANDLE_VALUE) {
        attributes = found.dwFileAttributes;
        size = found.nFileSizeLow;
        FILETIME local;
        FileTimeToLocalFileTime(found.ftCreationTime, local);
        created.set(local);
        FindClose(search);
    }
    last_error = GetLastError();
}

bool FileInfo::is_directory() const {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace os
