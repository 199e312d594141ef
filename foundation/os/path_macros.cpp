#include "foundation/os/path_macros.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "foundation/os/path.h"
#include "platform/api/files.h"

namespace os {
namespace {

template <int csidl>
std::u16string special_folder() {
    static const std::u16string path = special_folder_path(csidl);
    return path;
}

struct PathMacro {
    std::u16string_view name;
    std::u16string (*value)();
};

using PathMacros = PathMacro[];

constexpr PathMacros path_macros = {
    {u"%app_full_name%", module_file_name},
    {u"%app_path%", [] { return path_strip_separator(path_directory(module_file_name())); }},
    {u"%app_name%", [] { return path_file_name(module_file_name()); }},
    {u"%my_documents%", special_folder<CSIDL_PERSONAL>},
    {u"%windows%", special_folder<CSIDL_WINDOWS>},
    {u"%startup%", special_folder<CSIDL_STARTUP>},
    {u"%programs%", special_folder<CSIDL_PROGRAMS>},
    {u"%start_menu%", special_folder<CSIDL_STARTMENU>},
    {u"%program_files%", special_folder<CSIDL_PROGRAM_FILES>},
};

}  // namespace

std::u16string expand_path_macros(std::u16string_view path) {
    std::u16string result;
    for (const PathMacro& macro : path_macros) {
        if (path.starts_with(macro.name)) {
            result = macro.value();
            path.remove_prefix(macro.name.size());
            break;
        }
    }
    std::ranges::replace_copy(path, std::back_inserter(result), u'/', u'\\');
    return result;
}

std::u16string module_file_name() {
    for (std::u16string buffer(1024, u'\0');; buffer.resize(buffer.size() * 2)) {
        if (const DWORD length = GetModuleFileNameW(buffer); length < buffer.size()) {
            return buffer.substr(0, length);
        }
    }
}

std::u16string special_folder_path(int csidl) {
    const ITEMIDLIST* location = nullptr;
    std::array<char16_t, 4096> path{};
    if (SHGetSpecialFolderLocation(csidl, location) != S_OK ||
        !SHGetPathFromIDList(location, path)) {
        return {};
    }
    return path.data();
}

}  // namespace os
