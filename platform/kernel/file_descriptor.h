#pragma once

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {

/// Owns a descriptor of the desktop's system, or none.
class FileDescriptor {
public:
    FileDescriptor() = default;
    /// Takes what `open` and its kin return; a negative number is none.
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~FileDescriptor();

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

/// Repeats a system call for as long as a signal interrupts it.
auto retry_interrupted(auto call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

/// `errno` as an error code.
inline std::error_code last_system_error() { return {errno, std::generic_category()}; }

/// Writes all of `bytes`, or says why not.
[[nodiscard]] std::error_code write_all(const FileDescriptor& file, std::string_view bytes);

/// A whole regular file. Nothing, with the reason in `errno`, if it cannot be read to its end;
/// a pipe or a device is refused without blocking.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

}  // namespace platform
