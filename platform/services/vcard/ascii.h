#pragma once

#include <algorithm>
#include <string_view>

namespace platform::vcard {

inline constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

constexpr bool is_line_break(char byte) { return byte == '\r' || byte == '\n'; }
constexpr bool is_blank(char byte) { return byte == ' ' || byte == '\t'; }
constexpr bool is_ascii_byte(char byte) { return static_cast<unsigned char>(byte) < 0x80; }
constexpr bool is_ascii(std::string_view bytes) {
    return std::ranges::all_of(bytes, is_ascii_byte);
}

/// Whether `text` is `keyword`, which is given in upper case, in any case.
constexpr bool is_keyword(std::string_view text, std::string_view keyword) {
    return std::ranges::equal(text, keyword, [](char letter, char upper) {
        return (letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter) == upper;
    });
}

constexpr bool starts_with_keyword(std::string_view text, std::string_view keyword) {
    return is_keyword(text.substr(0, keyword.size()), keyword);
}

constexpr std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (is_blank(text.front()) || is_line_break(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (is_blank(text.back()) || is_line_break(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

/// The length of the line ending that `text` begins with: CR LF, LF, CR, or the CR CR LF that
/// comes of converting a file twice. 0 if it begins with none.
constexpr std::size_t line_ending_length(std::string_view text) {
    if (text.empty() || !is_line_break(text.front())) {
        return 0;
    }
    return text.starts_with("\r\n") ? 2 : text.starts_with("\r\r\n") ? 3 : 1;
}

/// Where `part`, a view into `whole`, begins.
constexpr std::size_t offset_in(std::string_view whole, std::string_view part) {
    return static_cast<std::size_t>(part.data() - whole.data());
}

}  // namespace platform::vcard
