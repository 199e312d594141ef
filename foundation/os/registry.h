#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/api/registry.h"

// Keys are named by paths such as "HKEY_CURRENT_USER\Software\Orva". Reading a value creates its
// key. Any thread.
namespace os {

inline bool starts_with(std::u16string_view text, std::u16string_view prefix) {
    return text.starts_with(prefix);
}

/// Returns the sub-key. A path without a known root gives an empty one and leaves `root` alone.
std::u16string_view registry_split_key(std::u16string_view key_path, HKEY& root);

bool registry_read_string(std::u16string_view key_path, std::u16string_view name,
                          std::u16string& text);

/// True whenever the key could be opened. A value that is missing or is no number leaves `value`
/// alone, so preset it to the default.
bool registry_read_dword(std::u16string_view key_path, std::u16string_view name, DWORD& value);

bool registry_write_string(std::u16string_view key_path, std::u16string_view name,
                           const std::u16string& text);

/// Does not create the key.
std::vector<std::u16string> registry_subkeys(std::u16string_view key_path);

}  // namespace os
