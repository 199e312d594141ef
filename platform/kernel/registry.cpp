/*
 * Implements the registry calls on top of the kernel's `RegistryFile`. An open key is a kernel
 * object that holds just a full path and a write flag, so each query, change or listing looks its
 * path up anew. `open_key` makes such objects, and `find_key` turns a handle back into one before
 * the registry is used.
 */
#include "platform/api/registry.h"

#include <algorithm>
#include <cstring>

#include "platform/kernel/kernel.h"
#include "platform/kernel/kernel_object.h"
#include "platform/kernel/registry_file.h"
#include "platform/kernel/text_buffer.h"

using namespace platform;

namespace {

struct OpenKey final : KernelObject {
    // Only exactly `KEY_ALL_ACCESS` allows writing; any other access value gives a read-only key.
    OpenKey(std::u16string key_path, DWORD access)
        : path(std::move(key_path)), writable(access == KEY_ALL_ACCESS) {}

    std::u16string path;
    bool writable;
};

// The only parents that `open_key` accepts. A key opened earlier is not among them and gives
// `ERROR_INVALID_HANDLE`.
constexpr std::pair<HKEY, std::u16string_view> root_names[] = {
    {HKEY_CLASSES_ROOT, u"HKEY_CLASSES_ROOT"},
    {HKEY_CURRENT_USER, u"HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, u"HKEY_LOCAL_MACHINE"},
    {HKEY_USERS, u"HKEY_USERS"},
};

HANDLE as_handle(HKEY key) { return static_cast<HANDLE>(key); }

/// Null for a stale key, and for every key while no device runs.
std::shared_ptr<OpenKey> find_key(HKEY key) {
    return Kernel::current() ? find_object<OpenKey>(as_handle(key)) : nullptr;
}

// Needs a running kernel, so callers first go through `find_key` or check `Kernel::current()`.
RegistryFile& registry() { return Kernel::current()->registry(); }

std::u16string join(std::u16string_view root, std::u16string_view sub_key) {
    std::u16string path;
    path.reserve(root.size() + 1 + sub_key.size());
    path.append(root).append(1, u'\\').append(sub_key);
    // Drops trailing backslashes, so an empty `sub_key` names the root itself and "Software\" is
    // the same key as "Software".
    path.erase(path.find_last_not_of(u'\\') + 1);
    return path;
}

DWORD open_key(HKEY root, std::u16string_view sub_key, DWORD access, bool create, HKEY& key) {
    // Cleared first, so every failure leaves the caller a null key.
    key = {};
    const auto* named = std::find_if(std::begin(root_names), std::end(root_names),
                                     [root](const auto& entry) { return entry.first == root; });
    if (!Kernel::current() || named == std::end(root_names)) {
        return ERROR_INVALID_HANDLE;
    }
    std::u16string path = join(named->second, sub_key);
    // Creating succeeds for a key that exists already and fails only for a malformed path, hence
    // the two different errors.
    if (create ? !registry().create_key(path) : !registry().open_key(path)) {
        return create ? ERROR_INVALID_PARAMETER : ERROR_FILE_NOT_FOUND;
    }
    key = static_cast<HKEY>(open_object<OpenKey>(std::move(path), access));
    return ERROR_SUCCESS;
}

// `size` brings in the room in bytes and always takes out the bytes needed. Null `data` just asks
// for that size. With 6 bytes needed and room for 4, `size` becomes 6 and nothing is copied.
DWORD copy_out(const void* source, std::size_t needed, void* data, DWORD& size) {
    const DWORD room = std::exchange(size, static_cast<DWORD>(needed));
    if (data == nullptr) {
        return ERROR_SUCCESS;
    }
    if (room < needed) {
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, source, needed);
    return ERROR_SUCCESS;
}

// Gives none for null data, for other types and for a number of the wrong size. The bytes are
// copied because `data` may not be aligned for its type.
std::optional<RegistryValue> copy_in(DWORD type, const void* data, DWORD size) {
    if (data != nullptr && type == REG_DWORD && size == sizeof(DWORD)) {
        DWORD number = 0;
        std::memcpy(&number, data, size);
        return number;
    }
    if (data != nullptr && type == REG_SZ) {
        // The division drops an odd last byte: 7 bytes give 3 characters.
        std::u16string text(size / sizeof(char16_t), u'\0');
        std::memcpy(text.data(), data, text.size() * sizeof(char16_t));
        // Ends the text at its first null, so a terminator counted in `size` is not stored.
        // Without one the whole text is kept.
        return text.substr(0, text.find(u'\0'));
    }
    return std::nullopt;
}

}  // namespace

DWORD RegCreateKeyExW(HKEY root, std::u16string_view sub_key, DWORD access, HKEY& key) {
    return open_key(root, sub_key, access, true, key);
}

DWORD RegOpenKeyExW(HKEY root, std::u16string_view sub_key, DWORD access, HKEY& key) {
    return open_key(root, sub_key, access, false, key);
}

bool RegCloseKey(HKEY key) { return close_object<OpenKey>(as_handle(key)); }

DWORD RegQueryValueExW(HKEY key, std::u16string_view name, DWORD& type, void* data, DWORD& size) {
    const auto open = find_key(key);
    if (!open) {
        return ERROR_INVALID_HANDLE;
    }
    const std::optional<RegistryValue> value = registry().value(open->path, name);
    if (!value) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (const auto* number = std::get_if<DWORD>(&*value)) {
        type = REG_DWORD;
        return copy_out(number, sizeof(DWORD), data, size);
    }
    const auto& text = std::get<std::u16string>(*value);
    type = REG_SZ;
    // The terminator is counted and copied too: "ab" needs (2 + 1) * 2 = 6 bytes.
    return copy_out(text.c_str(), (text.size() + 1) * sizeof(char16_t), data, size);
}

DWORD RegSetValueExW(HKEY key, std::u16string_view name, DWORD type, const void* data, DWORD size) {
    const auto open = find_key(key);
    if (!open) {
        return ERROR_INVALID_HANDLE;
    }
    const std::optional<RegistryValue> value = copy_in(type, data, size);
    if (!value || !RegistryText::is_valid_name(name)) {
        return ERROR_INVALID_PARAMETER;
    }
    // A read-only key stops here before the file is touched. A failed write reports the same
    // error.
    const bool stored = open->writable && registry().set_value(open->path, name, *value);
    return stored ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

DWORD RegEnumKeyExW(HKEY key, DWORD index, std::span<char16_t> name, DWORD& length) {
    const auto open = find_key(key);
    if (!open) {
        return ERROR_INVALID_HANDLE;
    }
    // The list is built anew for each call, so an index may mean another key once keys were added.
    const std::vector<std::u16string> names = registry().sub_keys(open->path);
    if (index >= names.size()) {
        return ERROR_NO_MORE_ITEMS;
    }
    // Counts characters without a terminator, and is set even if the name does not fit.
    length = static_cast<DWORD>(names[index].size());
    return copy_whole(names[index], name) ? ERROR_SUCCESS : ERROR_MORE_DATA;
}
