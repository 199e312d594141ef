#pragma once

#include <string>
#include <string_view>

namespace os {

/// Replaces a macro at the very start of the path and turns every '/' after it into '\'.
///
/// "%app_full_name%", "%app_path%" and "%app_name%" are the program's file, folder and file name;
/// "%my_documents%", "%windows%", "%startup%", "%programs%", "%start_menu%" and "%program_files%"
/// are the shell's special folders.
std::u16string expand_path_macros(std::u16string_view path);

std::u16string module_file_name();

/// Empty when the shell does not know the folder.
std::u16string special_folder_path(int csidl);

}  // namespace os
