/*
 * Converts between raw bytes and text with "%XX" escapes. '%' is itself escaped unless `kept`
 * holds it, so decoding restores the original bytes.
 */
#include "platform/kernel/percent_encoding.h"

#include <glib.h>

namespace platform {

std::string percent_encode(std::string_view bytes, std::string_view kept) {
    constexpr std::string_view unreserved_marks = "-._~";
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const char byte : bytes) {
        if (g_ascii_isalnum(byte) || unreserved_marks.find(byte) != std::string_view::npos ||
            kept.find(byte) != std::string_view::npos) {
            text += byte;
        } else {
            // `char` may be signed, and a negative value would index outside `digits`. Byte 0xE9
            // is 233: 233 / 16 = 14 gives 'E', 233 % 16 = 9 gives '9'.
            const auto value = static_cast<unsigned char>(byte);
            text += {'%', digits[value / 16], digits[value % 16]};
        }
    }
    return text;
}

std::string percent_decode(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        // The size is checked before the digits are read. Decoded bytes are not scanned again, so
        // "%2541" yields "%41".
        if (text.size() >= 3 && text[0] == '%' && g_ascii_isxdigit(text[1]) &&
            g_ascii_isxdigit(text[2])) {
            bytes += static_cast<char>(g_ascii_xdigit_value(text[1]) * 16 +
                                       g_ascii_xdigit_value(text[2]));
            text.remove_prefix(3);
        } else {
            bytes += text.front();
            text.remove_prefix(1);
        }
    }
    return bytes;
}

}  // namespace platform
