#include "foundation/os/registry.h"

#include <algorithm>
#include <array>

#include "foundation/os/log.h"

namespace os {
namespace {

constexpr struct {
    std::u16string_view prefix;
    HKEY key;
} roots[] = {
    {u"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
    {u"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
    {u"HKEY_USERS", HKEY_USERS},
    {u"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
};

UniqueKey open_key(decltype(RegOpenKeyExW) open, std::u16string_view key_path, DWORD access) {
    HKEY root{};
    const std::u16string_view sub_key = registry_split_key(key_path, root);
    HKEY key{};
    return UniqueKey(open(root, sub_key, access, key) == ERROR_SUCCESS ? key : HKEY{});
}

/// What a query with room for one byte tells of a value.
struct Probe {
    Probe(const UniqueKey& key, std::u16string_view name) {
        BYTE room = 0;
        result = RegQueryValueExW(key.get(), name, type, &room, size);
    }

    bool holds(DWORD wanted_type) const { return result == ERROR_MORE_DATA && type == wanted_type; }

    DWORD type = 0;
    DWORD size = 1;
    DWORD result = ERROR_SUCCESS;
};

}  // namespace

std::u16string_view registry_split_key(std::u16string_view key_path, HKEY& root) {
    for (const auto& [prefix, key] : roots) {
        if (starts_with(key_path, prefix)) {
            root = key;
            return key_path.substr(std::min(prefix.size() + 1, key_path.size()));
        }
    }
    return {};
}

bool registry_read_string(std::u16string_view key_path, std::u16string_view name,
                          std::u16string& text) {
    const UniqueKey key = open_key(RegCreateKeyExW, key_path, KEY_READ);
    Probe value(key, name);
    if (value.result == ERROR_SUCCESS) {
        text.clear();
        return true;
    }
    if (!value.holds(REG_SZ)) {
        return false;
    }
    std::vector<char16_t> buffer(value.size + 1);
    if (RegQueryValueExW(key.get(), name, value.type, buffer.data(), value.size) != ERROR_SUCCESS) {
        return false;
    }
    text = buffer.data();
    return true;
}

bool registry_read_dword(std::u16string_view key_path, std::u16string_view name, DWORD& value) {
    const UniqueKey key = open_key(RegCreateKeyExW, key_path, KEY_READ);
    if (Probe stored(key, name); stored.holds(REG_DWORD)) {
        stored.size = sizeof value;
        RegQueryValueExW(key.get(), name, stored.type, &value, stored.size);
    }
    return static_cast<bool>(key);
}

bool registry_write_string(std::u16string_view key_path, std::u16string_view name,
                           const std::u16string& text) {
    log() << "xxxxx 0\n";
    const UniqueKey key = open_key(RegCreateKeyExW, key_path, KEY_ALL_ACCESS);
    if (!key) {
        return false;
    }
    log() << "xxxxx 1\n";
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(char16_t));
    const bool saved = RegSetValueExW(key.get(), name, REG_SZ, text.c_str(), size) == ERROR_SUCCESS;
    log() << (saved ? "xxxxx 3\n" : "xxxxx 2\n");
    return saved;
}

std::vector<std::u16string> registry_subkeys(std::u16string_view key_path) {
    const UniqueKey key = open_key(RegOpenKeyExW, key_path, KEY_ENUMERATE_SUB_KEYS);
    std::vector<std::u16string> names;
    std::array<char16_t, 255> name{};
    DWORD length = 0;
    for (DWORD index = 0; RegEnumKeyExW(key.get(), index, name, length) == ERROR_SUCCESS; ++index) {
        names.emplace_back(name.data(), length);
    }
    return names;
}

}  // namespace os
