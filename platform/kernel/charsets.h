#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view utf8_charset = "UTF-8";

/// Nothing when a charset is unknown, or the bytes are not valid in the one or have no place in the
/// other.
std::optional<std::string> convert_charset(std::string_view bytes, std::string_view from,
                                           std::string_view to);

}  // namespace platform
