#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace platform {

/// Makes `bytes` the contents of the file at `path`, which need not exist. Whatever fails, and
/// whenever the process dies, the file is either the old one or the new one, whole.
///
/// An error means that the old file is still there. Permissions are kept, a write-protected file
/// is refused, and a symbolic link stays a link to the replaced file. A crash may leave a hidden
/// "*.tmp" file beside it. Any thread.
///
/// `last_check` runs when only the rename is left, and calls it off by returning an error.
[[nodiscard]] std::error_code replace_file(const std::filesystem::path& path,
                                           std::string_view bytes,
                                           const std::function<std::error_code()>& last_check = {});

/// Deletes the file, or the link if it is one, so that it stays deleted after a power cut.
[[nodiscard]] std::error_code remove_file(const std::filesystem::path& path);

}  // namespace platform
