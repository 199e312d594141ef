#pragma once

#include <optional>
#include <string>
#include <string_view>

// Arithmetic on path strings. Both '\' and '/' separate; joining uses '\'.
namespace os {

/// The index of the last '.', unless a separator follows it.
std::optional<std::size_t> path_extension_position(std::u16string_view path);
/// Without its '.'.
std::u16string path_extension(std::u16string_view path);
std::u16string path_without_extension(std::u16string_view path);

std::u16string path_file_name(std::u16string_view path);
/// The file name without its extension.
std::u16string path_title(std::u16string_view path);

/// Up to and including the last separator.
std::u16string path_directory(std::u16string_view path);
/// Removes one trailing separator.
std::u16string path_strip_separator(std::u16string_view path);
/// The folder above, with its trailing separator.
std::u16string path_parent(std::u16string_view path);
std::u16string path_join(std::u16string_view folder, std::u16string_view name);

/// The path as the device takes it; see `expand_path_macros`.
std::u16string expanded_path(std::u16string_view path);
/// Expanded, without a trailing separator and in lower case: the form in which paths compare.
std::u16string path_normalized(std::u16string_view path);
bool path_equal(std::u16string_view a, std::u16string_view b);
/// Compares characters, not components: "\a" is a prefix of "\ab".
bool path_starts_with(std::u16string_view prefix, std::u16string_view path);

}  // namespace os
