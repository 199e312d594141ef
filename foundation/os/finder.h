#pragma once

#include <string>
#include <string_view>

#include "platform/api/files.h"

namespace os {

/// Walks a folder and hands what it finds to its callbacks, as the folder's path, spelled as it was
/// given, joined with the entry's name.
class Finder {
public:
    using FindHandle = UniqueHandle<HANDLE, FindClose>;

    virtual ~Finder() = default;

    /// False stops the walk of the folder at hand.
    virtual bool on_file(const std::u16string& /*path*/) { return true; }
    virtual bool on_dir(const std::u16string& /*path*/) { return true; }

    /// Files first, then sub-folders, each entered after its `on_dir` if `recurse`. Always true: a
    /// folder that is missing simply has no entries.
    bool find(std::u16string_view folder, std::u16string_view file_mask,
              std::u16string_view folder_mask, bool recurse);
};

}  // namespace os

/// Hands `on_dir` every storage card but the one that holds `my_documents`. Always true.
bool find_drives(os::Finder& finder, std::u16string_view my_documents = u"%my_documents%");
