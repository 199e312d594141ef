/*
 * Finds the device paths of special folders in a constant table. SHGetSpecialFolderLocation hands
 * out a pointer to a table entry, which the caller must not free, and SHGetPathFromIDList copies
 * that entry's path.
 */
#include "platform/api/files.h"
#include "platform/kernel/text_buffer.h"

struct ITEMIDLIST {
    int folder;
    std::u16string_view path;
};

namespace {

constexpr ITEMIDLIST special_folders[] = {
    {CSIDL_PROGRAMS, u"\\Windows\\Start Menu\\Programs"},
    {CSIDL_PERSONAL, u"\\My Documents"},
    {CSIDL_STARTUP, u"\\Windows\\StartUp"},
    {CSIDL_STARTMENU, u"\\Windows\\Start Menu"},
    {CSIDL_WINDOWS, u"\\Windows"},
    {CSIDL_PROGRAM_FILES, u"\\Program Files"},
};

}  // namespace

HRESULT SHGetSpecialFolderLocation(int folder, const ITEMIDLIST*& location) {
    for (const ITEMIDLIST& special : special_folders) {
        if (special.folder == folder) {
            location = &special;
            return S_OK;
        }
    }
    location = nullptr;
    return E_INVALIDARG;
}

// False for a null location or a buffer too small for the path and its zero; a short buffer still
// receives the part that fits.
bool SHGetPathFromIDList(const ITEMIDLIST* location, std::span<char16_t> path) {
    return location != nullptr && platform::copy_whole(location->path, path);
}
