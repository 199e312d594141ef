#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/api/types.h"

namespace platform {

using RegistryValue = std::variant<DWORD, std::u16string>;

/// The contents of the registry's file, in UTF-8:
///
///     [HKEY_CURRENT_USER\Software\Orva]
///     Log=dword:1
///     Name=plain text
///     @=the default value
///     Odd=escaped:what%20a%20line%20cannot%20hold%0A
///
/// People edit it, so a line that makes no sense is passed over, and a change touches no line but
/// its own. Keys are whole paths; keys and names ignore case.
class RegistryText {
public:
    explicit RegistryText(std::string bytes = {});

    /// False for what the file's syntax cannot hold.
    static bool is_valid_key(std::u16string_view key);
    static bool is_valid_name(std::u16string_view name);

    const std::string& bytes() const { return bytes_; }

    /// A key exists if it, or a key below it, has a group.
    bool has_key(std::u16string_view key) const;
    std::optional<RegistryValue> value(std::u16string_view key, std::u16string_view name) const;
    /// Sorted.
    std::vector<std::u16string> sub_keys(std::u16string_view key) const;

    /// What to append to the bytes to begin a group for `key`.
    std::string new_group(std::u16string_view key) const;
    /// The bytes with that value set.
    std::string with_value(std::u16string_view key, std::u16string_view name,
                           const RegistryValue& value) const;

private:
    struct Entry {
        RegistryValue value;
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    struct Group {
        std::u16string key;
        /// Where the text of its last line ends.
        std::size_t end = 0;
        std::map<std::u16string, Entry> entries;
    };

    /// `line` is a trimmed part of the bytes. Returns the group that the next line is in.
    Group* read_line(std::string_view line, Group* group);

    std::string bytes_;
    std::map<std::u16string, Group> groups_;
};

}  // namespace platform
