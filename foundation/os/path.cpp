#include "foundation/os/path.h"

#include "foundation/kerno/characters.h"
#include "foundation/os/path_macros.h"

namespace os {
namespace {

std::size_t file_name_position(std::u16string_view path) {
    const std::size_t separator = path.find_last_of(u"\\/");
    return separator == std::u16string_view::npos ? 0 : separator + 1;
}

}  // namespace

std::optional<std::size_t> path_extension_position(std::u16string_view path) {
    const std::size_t dot = path.rfind(u'.');
    if (dot == std::u16string_view::npos || dot < file_name_position(path)) {
        return std::nullopt;
    }
    return dot;
}

std::u16string path_extension(std::u16string_view path) {
    const auto dot = path_extension_position(path);
    return dot ? std::u16string(path.substr(*dot + 1)) : std::u16string();
}

std::u16string path_without_extension(std::u16string_view path) {
    return std::u16string(path.substr(0, path_extension_position(path).value_or(path.size())));
}

std::u16string path_file_name(std::u16string_view path) {
    return std::u16string(path.substr(file_name_position(path)));
}

std::u16string path_title(std::u16string_view path) {
    return path_without_extension(path_file_name(path));
}

std::u16string path_directory(std::u16string_view path) {
    return std::u16string(path.substr(0, file_name_position(path)));
}

std::u16string path_strip_separator(std::u16string_view path) {
    if (path.ends_with(u'\\') || path.ends_with(u'/')) {
        path.remove_suffix(1);
    }
    return std::u16string(path);
}

std::u16string path_parent(std::u16string_view path) {
    return path_directory(path_strip_separator(path));
}

std::u16string path_join(std::u16string_view folder, std::u16string_view name) {
    return folder.empty() ? std::u16string(name)
                          : path_strip_separator(folder).append(u"\\").append(name);
}

std::u16string expanded_path(std::u16string_view path) { return expand_path_macros(path); }

std::u16string path_normalized(std::u16string_view path) {
    return kerno::to_lower(path_strip_separator(expand_path_macros(path)));
}

bool path_equal(std::u16string_view a, std::u16string_view b) {
    return path_normalized(a) == path_normalized(b);
}

bool path_starts_with(std::u16string_view prefix, std::u16string_view path) {
    return path_equal(prefix, path.substr(0, prefix.size()));
}

}  // namespace os
