#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::vcard {

/// Lines are at most this long, without their ending.
inline constexpr std::size_t line_width = 75;

/// Takes soft breaks and folds out as well. A stray '=' stands for itself.
std::string decode_quoted_printable(std::string_view text);

/// Encodes a value that begins at `column`, breaking its lines softly with `line_ending`.
std::string encode_quoted_printable(std::string_view bytes, std::size_t column,
                                    std::string_view line_ending);

}  // namespace platform::vcard
