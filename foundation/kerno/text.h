#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>

#include "foundation/kerno/point.h"

// `to_text` turns a value into characters and `from_text` turns characters into a value. Appending
// to a string or a stream is the one followed by the other.
namespace kerno {

/// Characters that belong to someone else.
template <class Char>
using TextRange = std::basic_string_view<Char>;

/// The text of a number. What does not fit is cut.
struct TextBuffer {
    std::array<char, 120> characters{};
    std::size_t count = 0;

    const char* data() const { return characters.data(); }
    std::size_t size() const { return count; }
};

TextBuffer to_text(int value);
TextBuffer to_text(long value);
/// With six decimals.
TextBuffer to_text(double value);
/// Both numbers with a blank between them.
TextBuffer to_text(Point point);
TextRange<char> to_text(bool value);
inline TextRange<char> to_text(const char* text) { return text; }
inline TextRange<char> to_text(std::string_view text) { return text; }
inline TextRange<char16_t> to_text(const char16_t* text) { return text; }
inline TextRange<char16_t> to_text(std::u16string_view text) { return text; }

/// Each returns where it stopped reading, or null when the characters are no such value.
const char* from_text(std::u16string& target, const char* first, const char* last);
const char* from_text(std::string& target, const char* first, const char* last);
const char16_t* from_text(std::u16string& target, const char16_t* first, const char16_t* last);
const char16_t* from_text(std::string& target, const char16_t* first, const char16_t* last);
const char16_t* from_text(int& target, const char16_t* first, const char16_t* last);
const char16_t* from_text(bool& target, const char16_t* first, const char16_t* last);

template <class T>
concept HasText = requires(const T& value) {
    to_text(value);
};

/// Appends the value's text. Outside this namespace it needs `using kerno::operator<<`.
template <class Char, HasText T>
std::basic_string<Char>& operator<<(std::basic_string<Char>& target, const T& value) {
    const auto text = to_text(value);
    std::basic_string<Char> converted;
    from_text(converted, text.data(), text.data() + text.size());
    return target += converted;
}

/// The texts of the values, joined.
std::u16string concat(const HasText auto&... values) {
    std::u16string text;
    (text << ... << values);
    return text;
}

}  // namespace kerno
