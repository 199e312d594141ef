#include "platform/services/vcard/charset.h"

#include <utility>

#include "platform/kernel/charsets.h"
#include "platform/kernel/utf.h"
#include "platform/services/vcard/ascii.h"

namespace platform::vcard {

Decoded decode_charset(std::string bytes, std::string_view label) {
    if (!label.empty() && !is_keyword(label, utf8_charset)) {
        if (auto text = convert_charset(bytes, label, utf8_charset); text && is_valid_utf8(*text)) {
            return {std::move(*text), std::string(label)};
        }
    }
    if (is_valid_utf8(bytes)) {
        return {std::move(bytes), std::string(utf8_charset)};
    }
    for (const char* const western : {"WINDOWS-1252", "ISO-8859-1"}) {
        if (auto text = convert_charset(bytes, western, utf8_charset)) {
            return {std::move(*text), western};
        }
    }
    return {to_utf8(to_utf16(bytes)), std::string(utf8_charset)};
}

std::string_view wide_charset(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) {
        return "UTF-16LE";
    }
    return bytes.starts_with("\xFE\xFF") ? "UTF-16BE" : "";
}

}  // namespace platform::vcard
