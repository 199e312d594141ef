/*
 * Turns bytes in a stated or unknown charset into UTF-8. Decoding tries the label first, then
 * UTF-8, then the Western charsets, and reports which one fitted. A file in UTF-16 is known by its
 * first bytes and can be salvaged unit by unit.
 */
#include "platform/services/vcard/charset.h"

#include <utility>

#include <glib.h>

#include "platform/kernel/charsets.h"
#include "platform/kernel/utf.h"
#include "platform/services/vcard/ascii.h"

namespace platform::vcard {
namespace {

constexpr std::string_view little_endian = "UTF-16LE";
constexpr std::string_view big_endian = "UTF-16BE";

/// Whether a character of several bytes comes before the first that is not UTF-8.
bool begins_as_utf8(const std::string& bytes) {
    const char* fault = nullptr;
    // `fault` is left at the first bad byte, or at the end. "M\xFCller" stops after the ASCII "M",
    // which gives false; "\xC3\xA4\xC3" stops after a whole character, which gives true.
    g_utf8_validate_len(bytes.data(), bytes.size(), &fault);
    return !is_ascii({bytes.data(), fault});
}

}  // namespace

Decoded decode_charset(std::string bytes, std::string_view label) {
    if (!label.empty() && !is_keyword(label, utf8_charset)) {
        if (auto text = convert_charset(bytes, label, utf8_charset); text && is_valid_utf8(*text)) {
            return {std::move(*text), std::string(label)};
        }
    }
    if (is_valid_utf8(bytes)) {
        return {std::move(bytes), std::string(utf8_charset)};
    }
    if (!is_keyword(label, utf8_charset) || !begins_as_utf8(bytes)) {
        // WINDOWS-1252 leaves some bytes, such as 0x81, without a character; ISO-8859-1 has one
        // for every byte, so it comes second.
        for (const char* const western : {"WINDOWS-1252", "ISO-8859-1"}) {
            if (auto text = convert_charset(bytes, western, utf8_charset)) {
                return {std::move(*text), western};
            }
        }
    }
    return {to_utf8(to_utf16(bytes)), std::string(utf8_charset)};
}

std::string_view wide_charset(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The suffix keeps the zero bytes in the literal. Without it the text would end at the first
    // and be just "B", with which a plain ASCII card begins too.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("B\0E\0"sv)) {
        return little_endian;
    }
    return bytes.starts_with("\xFE\xFF") || bytes.starts_with("\0B\0E"sv) ? big_endian : "";
}

std::string salvage_wide(std::string_view bytes) {
    // The place of the high byte in each pair: 42 00 in little-endian order gives 0x0042, a "B".
    const std::size_t high = wide_charset(bytes) == big_endian ? 0 : 1;
    std::u16string units;
    for (; bytes.size() >= sizeof(char16_t); bytes.remove_prefix(sizeof(char16_t))) {
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[high]) << 8U |
                                       static_cast<unsigned char>(bytes[1 - high]));
    }
    return to_utf8(units);
}

}  // namespace platform::vcard
