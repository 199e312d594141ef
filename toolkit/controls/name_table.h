#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace vestor {

/// The names of an enumeration whose values count from zero, in that order.
template <class Enum, Enum last>
struct NameTable {
    std::array<std::u16string_view, static_cast<std::size_t>(last) + 1> names;

    /// Names are compared exactly.
    constexpr std::optional<Enum> find(std::u16string_view name) const {
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end()) {
            return std::nullopt;
        }
        return static_cast<Enum>(found - names.begin());
    }

    /// Empty for a value that has no name.
    constexpr std::u16string_view name_of(Enum value) const {
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::u16string_view{};
    }
};

}  // namespace vestor
