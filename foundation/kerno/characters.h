#pragma once

#include <string>
#include <string_view>

namespace kerno {

bool is_space(char16_t character);
constexpr bool is_digit(char16_t character) { return character >= u'0' && character <= u'9'; }

/// Whether it lies in a block of Hebrew, Arabic or another script that is written from the right.
/// Of a surrogate pair, the first half tells.
constexpr bool is_right_to_left(char16_t unit) {
    const auto within = [unit](char16_t first, char16_t last) {
        return unit >= first && unit <= last;
    };
    return within(0x0590, 0x08FF) || within(0xFB1D, 0xFDFF) || within(0xFE70, 0xFEFC) ||
           within(0xD802, 0xD803) || within(0xD83A, 0xD83B);
}

/// The nearest position at or before `position` that is in `text` and not inside a surrogate pair.
constexpr std::size_t character_boundary(std::u16string_view text, std::size_t position) {
    if (position >= text.size()) {
        return text.size();
    }
    const bool inside_pair = position > 0 && (text[position - 1] & 0xFC00) == 0xD800 &&
                             (text[position] & 0xFC00) == 0xDC00;
    return inside_pair ? position - 1 : position;
}

/// The nearest such position after `position`, or the end of `text`.
constexpr std::size_t next_character_boundary(std::u16string_view text, std::size_t position) {
    const std::size_t next = character_boundary(text, position + 1);
    return next > position ? next : character_boundary(text, position + 2);
}

/// Each code unit is mapped by itself, so positions in the text stay valid.
std::u16string to_upper(std::u16string text);
std::u16string to_lower(std::u16string text);
char16_t to_upper(char16_t character);

/// The first position that is not white space, or `last`.
const char16_t* skip_space(const char16_t* first, const char16_t* last);

/// Makes `token` the characters before the first white space and returns where they end.
const char16_t* read_token(std::u16string& token, const char16_t* first, const char16_t* last);

/// Reads white space, a sign and decimal digits, and returns the position after them. Null when
/// there is no number, or none that fits; `value` is then kept, unless something else stood where
/// the digits should, which makes it 0.
const char16_t* parse_int(const char16_t* first, const char16_t* last, int& value);

}  // namespace kerno
