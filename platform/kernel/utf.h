#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr char16_t replacement_character = u'\uFFFD';

constexpr bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
constexpr bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

/// Each ill-formed sequence becomes U+FFFD. Zeros are characters like any other.
std::u16string to_utf16(std::string_view utf8);

/// A surrogate without its partner becomes U+FFFD.
std::string to_utf8(std::u16string_view utf16);

bool is_valid_utf8(std::string_view bytes);

}  // namespace platform
