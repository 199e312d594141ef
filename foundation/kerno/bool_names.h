#pragma once

#include <optional>
#include <string_view>

namespace kerno {

/// The ways a flag is spelled in files and in the log.
class BoolNames {
public:
    /// The spelling that is written: "true" or "false".
    static std::string_view find_value(bool value);
    /// The whole text must be one of the spellings.
    static std::optional<bool> parse(std::u16string_view text);
};

}  // namespace kerno
