#include "platform/services/vcard/line_writer.h"

#include <algorithm>

#include "platform/kernel/charsets.h"
#include "platform/services/vcard/ascii.h"
#include "platform/services/vcard/cards.h"
#include "platform/services/vcard/quoted_printable.h"
#include "platform/services/vcard/value.h"

namespace platform::vcard {
namespace {

bool continues_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

/// Never folds inside a UTF-8 character.
std::string folded(std::string_view line, std::string_view line_ending) {
    constexpr std::size_t longest_character = 4;
    std::string text;
    for (std::size_t room = line_width; line.size() > room; room = line_width - 1) {
        std::size_t length = room;
        while (room - length < longest_character && continues_character(line[length])) {
            --length;
        }
        text.append(line.substr(0, length)).append(line_ending).append(" ");
        line.remove_prefix(length);
    }
    return text.append(line);
}

/// The bytes for `value`; relabels the head if they have to be UTF-8.
std::string encode_charset(Head& head, std::string_view old_raw, std::string_view value,
                           const Style& style) {
    const std::string label(head.parameter("CHARSET"));
    const std::string charset = decode_value(head, old_raw).charset;
    if (charset != utf8_charset) {
        const auto bytes = convert_charset(value, utf8_charset, charset);
        if (bytes && decode_charset(*bytes, label).text == value) {
            return *bytes;
        }
    }
    if (label.empty() ? style.is_legacy && !is_ascii(value) : !is_keyword(label, utf8_charset)) {
        head.set_parameter("CHARSET", utf8_charset);
    }
    return std::string(value);
}

/// Without the blanks that a head can keep from a fold before its name, as a line that began with
/// one would be taken for a part of the line before it.
std::string written_head(const Head& head) {
    const std::string& text = head.text();
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

}  // namespace

std::string write_line(const Property& property, std::string_view value, const Style& style) {
    Head head(property.head);
    head.close_quote();
    const std::string bytes = encode_charset(head, property.value, value, style);

    const bool turns_eight_bit = style.is_legacy && is_ascii(property.value) && !is_ascii(bytes);
    // A line must not end in a BEGIN, and version 2.1 can only break one in quoted-printable.
    if (!head.is_quoted_printable() &&
        (turns_eight_bit || std::ranges::any_of(bytes, is_line_break) ||
         (style.is_legacy && joined_begin(written_head(head) + ':' + bytes)))) {
        head.set_parameter("ENCODING", "QUOTED-PRINTABLE");
    }

    std::string line = written_head(head) + ':';
    std::string inner_break = style.line_ending;
    if (head.is_quoted_printable()) {
        line += encode_quoted_printable(bytes, line.size(), style.line_ending);
        inner_break.insert(0, "=");
    } else {
        line = style.is_legacy ? line + bytes : folded(line + bytes, style.line_ending);
        inner_break += ' ';
    }
    // A break before its last letter keeps the text, as that letter comes after the colon.
    if (const auto begin = joined_begin(line)) {
        line.insert(*begin + begin_line.size() - 1, inner_break);
    }
    return line.append(property.ending());
}

}  // namespace platform::vcard
