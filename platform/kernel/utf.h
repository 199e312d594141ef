#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr char16_t replacement_character = u'\uFFFD';

/// Each ill-formed sequence becomes U+FFFD. Zeros are characters like any other.
std::u16string to_utf16(std::string_view utf8);

/// A surrogate without its partner becomes U+FFFD.
std::string to_utf8(std::u16string_view utf16);

bool is_valid_utf8(std::string_view bytes);

}  // namespace platform
