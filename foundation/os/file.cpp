#include "foundation/os/file.h"

#include <utility>

#include "foundation/os/path.h"
#include "platform/api/files.h"

namespace os {
namespace {

HANDLE open(std::u16string_view path, File::Mode mode) {
    const auto create = [&](DWORD access, DWORD creation) {
        return CreateFileW(expanded_path(path), access, FILE_SHARE_READ, creation,
                           FILE_FLAG_RANDOM_ACCESS | FILE_ATTRIBUTE_NORMAL);
    };
    switch (mode) {
    case File::Mode::Read: return create(GENERIC_READ, OPEN_EXISTING);
    case File::Mode::Write: return create(GENERIC_WRITE, CREATE_ALWAYS);
    case File::Mode::Append: return create(GENERIC_WRITE, OPEN_ALWAYS);
    default: return create(GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    }
}

/// A failure, or a size or position that an int cannot hold, is 0.
int as_count(DWORD result) { return std::in_range<int>(result) ? static_cast<int>(result) : 0; }

void create_with_parents(std::u16string_view folder) {
    if (!folder.empty()) {
        create_with_parents(path_parent(folder));
        CreateDirectoryW(path_strip_separator(folder));
    }
}

}  // namespace

File::File(std::u16string_view path, Mode mode) {
    if (const HANDLE opened = open(path, mode); opened != INVALID_HANDLE_VALUE) {
        handle_.reset(opened);
    }
    if (handle_ && mode == Mode::Append) {
        SetLastError(ERROR_SUCCESS);
        SetFilePointer(handle(), 0, FILE_END);
        if (GetLastError() != ERROR_SUCCESS) {
            handle_.reset();
        }
    }
    if (!handle_) {
        ResourceReaderWriterBase::add_error(u"can't open file");
    }
}

int File::read(void* buffer, int count) {
    DWORD done = 0;
    return count > 0 && ReadFile(handle(), buffer, count, done) ? as_count(done) : 0;
}

int File::write(const void* buffer, int count) {
    DWORD done = 0;
    return count > 0 && WriteFile(handle(), buffer, count, done) ? as_count(done) : 0;
}

int File::skip(int distance) {
    if (distance == 0) {
        return 0;
    }
    const DWORD before = SetFilePointer(handle(), 0, FILE_CURRENT);
    const DWORD after = SetFilePointer(handle(), distance, FILE_CURRENT);
    const bool moved = before != INVALID_SET_FILE_POINTER && after != INVALID_SET_FILE_POINTER;
    return moved ? static_cast<int>(after - before) : 0;
}

int File::size() { return as_count(GetFileSize(handle())); }

bool File::seek(int position) {
    return SetFilePointer(handle(), position, FILE_BEGIN) != INVALID_SET_FILE_POINTER;
}

int File::position() { return as_count(SetFilePointer(handle(), 0, FILE_CURRENT)); }

void File::flush() { FlushFileBuffers(handle()); }

void create_directories(std::u16string_view path) { create_with_parents(expanded_path(path)); }

}  // namespace os
