/*
 * Converts bytes to and from quoted-printable without regard to their charset. Decoding first
 * joins the text into one line and then turns its escapes into bytes; encoding goes byte by byte
 * and keeps count of the column to place the soft breaks.
 */
#include "platform/services/vcard/quoted_printable.h"

#include <glib.h>

#include "platform/services/vcard/ascii.h"
#include "platform/services/vcard/head.h"

namespace platform::vcard {
namespace {

constexpr std::string_view hex_digits = "0123456789ABCDEF";
constexpr int hex_base = 16;
constexpr std::size_t escape_length = 3;

std::string without_soft_breaks(std::string_view text) {
    std::string joined;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t ending = line_ending_length(text.substr(at + 1));
        // A '=' at the very end counts as a soft break too. The loop's own step passes the '=', so
        // only the ending is added.
        if (text[at] == '=' && (ending != 0 || at + 1 == text.size())) {
            at += ending;
        } else {
            joined += text[at];
        }
    }
    return joined;
}

/// Blanks and colons are not, so that no continued line looks like a fold or a property.
bool is_literal(char byte) { return g_ascii_isgraph(byte) && byte != '=' && byte != ':'; }

}  // namespace

std::string decode_quoted_printable(std::string_view text) {
    // Soft breaks go first: if a fold right after a '=' were undone before, the '=' would meet the
    // next line's characters and could read as an escape.
    const std::string joined = unfolded(without_soft_breaks(text));
    std::string bytes;
    for (std::size_t at = 0; at < joined.size(); ++at) {
        if (joined[at] == '=' && at + escape_length <= joined.size() &&
            g_ascii_isxdigit(joined[at + 1]) && g_ascii_isxdigit(joined[at + 2])) {
            // `=C3` gives 12 * 16 + 3 = 195.
            bytes += static_cast<char>(g_ascii_xdigit_value(joined[at + 1]) * hex_base +
                                       g_ascii_xdigit_value(joined[at + 2]));
            at += escape_length - 1;
        } else {
            bytes += joined[at];
        }
    }
    return bytes;
}

std::string encode_quoted_printable(std::string_view bytes, std::size_t column,
                                    std::string_view line_ending) {
    std::string text;
    for (const char byte : bytes) {
        // A negative code would index outside `hex_digits`.
        const auto code = static_cast<unsigned char>(byte);
        const std::string piece = is_literal(byte) ? std::string{byte}
                                                   : std::string{'=', hex_digits[code / hex_base],
                                                                 hex_digits[code % hex_base]};
        // An escape is never split: at column 73 its three characters would reach 76, so the break
        // goes before it.
        if (column + piece.size() > line_width) {
            text.append("=").append(line_ending);
            column = 0;
        }
        text += piece;
        column += piece.size();
    }
    return text;
}

}  // namespace platform::vcard
