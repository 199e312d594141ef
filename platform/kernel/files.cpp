/*
 * Implements the device's file calls on desktop descriptors. CreateFileW picks a path for reading
 * or writing, opens it and wraps the descriptor in a File object behind a handle. The calls that
 * take a handle reach the descriptor through call_on, which repeats interrupted calls and turns
 * errno into the device's last error. Writers work on the home's copy and take a lock, while
 * readers take none.
 */
#include "platform/api/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/desktop_paths.h"
#include "platform/kernel/file_descriptor.h"
#include "platform/kernel/kernel_object.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

// Owns the descriptor for as long as the handle's object lives; destroying it closes the file and
// so gives up a writer's lock.
struct File final : KernelObject {
    explicit File(FileDescriptor opened) : descriptor(std::move(opened)) {}

    FileDescriptor descriptor;
};

/// `errno` in the device's terms.
DWORD system_error() {
    // Must run before another call can change errno. Reasons not listed count as denied access.
    switch (errno) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return ERROR_PATH_NOT_FOUND;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    default: return ERROR_ACCESS_DENIED;
    }
}

/// Refuses folders, pipes and devices, without blocking on them.
FileDescriptor open_regular(const fs::path& path, int flags) {
    // Without O_NONBLOCK, opening a pipe for reading would wait for a writer. The mode matters
    // only when O_CREAT makes the file, and the umask narrows it.
    FileDescriptor file(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, DEFFILEMODE));
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) {
        return fail(system_error(), FileDescriptor());
    }
    return S_ISREG(status.st_mode) ? std::move(file) : fail(ERROR_ACCESS_DENIED, FileDescriptor());
}

FileDescriptor open_for_reading(std::u16string_view path) {
    const auto place = path_for_reading(path);
    return place ? open_regular(*place, O_RDONLY) : fail(ERROR_FILE_NOT_FOUND, FileDescriptor());
}

/// Gives the home its own copy of a file that is only shipped so far.
bool copy_into_home(std::u16string_view path, const fs::path& place) {
    const auto seen = path_for_reading(path);
    // Nothing needs copying when the file does not exist yet, or when reading already finds the
    // home's copy.
    if (!seen || *seen == place) {
        return true;
    }
    const auto bytes = read_whole_file(*seen);
    return bytes && !replace_file(place, *bytes);
}

// The order matters: find the place, bring over shipped contents, open, lock, and only then empty.
FileDescriptor open_for_writing(std::u16string_view path, DWORD access, DWORD creation) {
    const auto place = path_for_writing(path);
    if (!place) {
        return fail(ERROR_PATH_NOT_FOUND, FileDescriptor());
    }
    // CREATE_ALWAYS discards the old contents, so copying them first would be wasted.
    if (creation != CREATE_ALWAYS && !copy_into_home(path, *place)) {
        return fail(ERROR_ACCESS_DENIED, FileDescriptor());
    }
    // Under OPEN_EXISTING a missing file fails with ENOENT, as O_CREAT is left out; other values
    // create it.
    FileDescriptor file = open_regular(*place, ((access & GENERIC_READ) != 0 ? O_RDWR : O_WRONLY) |
                                                   (creation == OPEN_EXISTING ? 0 : O_CREAT));
    if (!file) {
        return file;
    }
    // The lock comes before the emptying, so that a refused writer leaves the file alone.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The lock belongs to one opening of the file, so a second writer in this same process is
        // refused too. Other lock failures, as on a file system without locks, do not stop the
        // opening.
        return fail(ERROR_SHARING_VIOLATION, FileDescriptor());
    }
    if (creation == CREATE_ALWAYS && ::ftruncate(file.get(), 0) != 0) {
        return fail(system_error(), FileDescriptor());
    }
    return file;
}

/// Makes a system call on the file's descriptor. A negative result sets the last error.
std::int64_t call_on(HANDLE handle, auto call) {
    const auto file = find_object<File>(handle);
    if (!file) {
        return -1;
    }
    const std::int64_t result = retry_interrupted([&] { return call(file->descriptor.get()); });
    return result < 0 ? fail(system_error(), result) : result;
}

/// Repeats `step`, which is given the count so far, until all is moved or the file ends.
bool transfer(HANDLE file, DWORD count, DWORD& done, auto step) {
    done = 0;
    std::int64_t moved = 0;
    // Runs at least once, so that even a count of 0 reports a bad handle. For a count of 10, steps
    // of 6 and 4 end the loop; steps of 6 and 0 mean the file ended, which is success with 6 done.
    do {
        moved = call_on(file, [&](int descriptor) { return step(descriptor, done); });
        // A failed step adds nothing, so the caller still learns how much was moved before it.
        done += moved > 0 ? static_cast<DWORD>(moved) : 0;
    } while (moved > 0 && done < count);
    return moved >= 0;
}

}  // namespace

HANDLE CreateFileW(std::u16string_view path, DWORD access, DWORD /*share*/, DWORD creation,
                   DWORD /*flags*/) {
    const bool writes = (access & GENERIC_WRITE) != 0;
    // Without write access nothing can be created or emptied, so only opening an existing file
    // makes sense.
    if (!writes && creation != OPEN_EXISTING) {
        return fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
    }
    FileDescriptor file =
        writes ? open_for_writing(path, access, creation) : open_for_reading(path);
    // The helpers have already set the last error when the descriptor is empty.
    return file ? open_object<File>(std::move(file)) : INVALID_HANDLE_VALUE;
}

bool ReadFile(HANDLE file, void* buffer, DWORD count, DWORD& read) {
    return transfer(file, count, read, [&](int descriptor, DWORD done) {
        // Each step continues behind the bytes already read and asks only for the rest.
        return ::read(descriptor, static_cast<char*>(buffer) + done, count - done);
    });
}

bool WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD& written) {
    return transfer(file, count, written, [&](int descriptor, DWORD done) {
        return ::write(descriptor, static_cast<const char*>(buffer) + done, count - done);
    });
}

bool FlushFileBuffers(HANDLE file) { return call_on(file, ::fsync) == 0; }

DWORD SetFilePointer(HANDLE file, LONG distance, DWORD origin) {
    // Equal values let the origin go to lseek unchanged.
    static_assert(FILE_BEGIN == SEEK_SET && FILE_CURRENT == SEEK_CUR && FILE_END == SEEK_END);
    if (origin > FILE_END) {
        return fail(ERROR_INVALID_PARAMETER, INVALID_SET_FILE_POINTER);
    }
    const std::int64_t position = call_on(file, [&](int descriptor) {
        // The distance is signed: -4 from FILE_END in a 10-byte file gives position 6.
        return ::lseek(descriptor, distance, static_cast<int>(origin));
    });
    return position < 0 ? INVALID_SET_FILE_POINTER : static_cast<DWORD>(position);
}

DWORD GetFileSize(HANDLE file) {
    // Asking for the status leaves the file position where it was, which seeking to the end would
    // not.
    struct stat status {};
    const bool known =
        call_on(file, [&](int descriptor) { return ::fstat(descriptor, &status); }) == 0;
    return known ? static_cast<DWORD>(status.st_size) : INVALID_FILE_SIZE;
}

bool CreateDirectoryW(std::u16string_view path) {
    // Looks where reading would, so a folder that exists outside the writing place also counts as
    // existing; mkdir alone would miss it.
    if (path_for_reading(path)) {
        return fail(ERROR_ALREADY_EXISTS, false);
    }
    const auto place = path_for_writing(path);
    if (!place) {
        return fail(ERROR_PATH_NOT_FOUND, false);
    }
    // If the name is taken after the check above, EEXIST leads to the same error as that check.
    return ::mkdir(place->c_str(), ACCESSPERMS) == 0 || fail(system_error(), false);
}
