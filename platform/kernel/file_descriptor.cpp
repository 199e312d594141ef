/*
 * Closes owned descriptors and moves whole buffers through them, carrying on after short reads and
 * writes and after signals.
 */
#include "platform/kernel/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileDescriptor::~FileDescriptor() {
    if (*this) {
        // Clean-up after a failure must not hide the failure's reason.
        const int reason = errno;
        ::close(descriptor_);
        errno = reason;
    }
}

std::error_code write_all(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written =
            retry_interrupted([&] { return ::write(file.get(), bytes.data(), bytes.size()); });
        if (written < 0) {
            return last_system_error();
        }
        // One write may take only part of the bytes, so the loop goes on with the rest.
        bytes.remove_prefix(written);
    }
    return {};
}

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) {
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        // No call has failed here, so the reason must be set by hand for callers that read errno.
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }
    // The spare byte leaves room for the read that finds the end, or finds that the file has grown.
    std::string bytes(status.st_size + 1, '\0');
    for (std::size_t size = 0;;) {
        const ssize_t count = retry_interrupted(
            [&] { return ::read(file.get(), bytes.data() + size, bytes.size() - size); });
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            bytes.resize(size);
            return bytes;
        }
        size += count;
        // A read into no space would return 0 and pass for the end of the file, so a full buffer
        // is doubled first. A 10-byte file starts with 11 bytes: one read takes 10, and the next
        // asks for 1 and gets 0.
        if (size == bytes.size()) {
            bytes.resize(2 * size);
        }
    }
}

}  // namespace platform
