#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace skin_compiler {

/// Nothing when `path` is no file that can be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

/// The same, but it throws instead.
std::string require_file(const std::filesystem::path& path);

/// Creates the folders on the way. Throws when the file cannot be written.
void write_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace skin_compiler
