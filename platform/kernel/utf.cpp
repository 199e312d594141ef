/*
 * Converts between UTF-8 and UTF-16 and checks UTF-8. ASCII is copied straight through; for the
 * rest, decode reads one sequence, and to_utf16 and is_valid_utf8 advance by its length. The
 * conversions replace ill-formed input and carry on, while is_valid_utf8 stops at it.
 */
#include "platform/kernel/utf.h"

#include <cstddef>

namespace platform {
namespace {

constexpr char32_t first_non_ascii = 0x80;
constexpr char32_t first_of_three_bytes = 0x800;
constexpr char32_t first_supplementary = 0x10000;
constexpr char32_t high_surrogates = 0xD800;
constexpr char32_t low_surrogates = 0xDC00;
constexpr char32_t surrogate_payload = 0x3FF;

// The defaults describe an ill-formed sequence of one byte. The length is at least 1, so that the
// loops over the bytes always advance.
struct Sequence {
    char32_t code_point = replacement_character;
    std::size_t length = 1;
    bool well_formed = false;
};

/// The sequence that `bytes` begins with, whose first byte is not ASCII.
Sequence decode(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    // Bytes below 0xC0 only continue a sequence, 0xC0 and 0xC1 could begin only overlong forms,
    // and those above 0xF4 lead past U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return {};
    }
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // Keeps the lead byte's payload: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E2 82 AC
    // then builds up as 0x2, 0x82 and 0x20AC.
    char32_t code_point = lead & (0x7FU >> length);
    for (std::size_t index = 1; index < length; ++index) {
        // Past the end a zero stands in, which is below every allowed range, so a sequence cut
        // short is ill-formed.
        const unsigned next = index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
        if (next < lowest || next > highest) {
            // The offending byte is left out and read afresh as a start: E2 82 41 becomes one
            // U+FFFD followed by "A".
            return {.length = index};
        }
        code_point = code_point << 6U | (next & 0x3FU);
        lowest = 0x80;
        highest = 0xBF;
    }
    return {code_point, length, true};
}

char16_t* put_utf16(char32_t code_point, char16_t* out) {
    if (code_point >= first_supplementary) {
        *out++ =
            static_cast<char16_t>(high_surrogates + ((code_point - first_supplementary) >> 10U));
        // The low ten bits of 0x10000 are zero, so nothing is subtracted here. U+1F600 gives
        // 0xD83D and then 0xDE00.
        code_point = low_surrogates + (code_point & surrogate_payload);
    }
    *out++ = static_cast<char16_t>(code_point);
    return out;
}

// Expects a code point of at least 0x80. U+20AC has two trailing bytes and becomes E2 82 AC.
void append_multibyte(char32_t code_point, std::string& out) {
    constexpr char32_t lead_marks[] = {0, 0xC0, 0xE0, 0xF0};
    unsigned trailing = code_point < first_of_three_bytes  ? 1
                        : code_point < first_supplementary ? 2
                                                           : 3;
    out += static_cast<char>(lead_marks[trailing] | code_point >> (6 * trailing));
    while (trailing-- > 0) {
        out += static_cast<char>(0x80U | (code_point >> (6 * trailing) & 0x3FU));
    }
}

bool is_ascii(char byte) { return static_cast<unsigned char>(byte) < first_non_ascii; }

}  // namespace

std::u16string to_utf16(std::string_view utf8) {
    // Large enough for what is written through the bare pointer, as no sequence yields more units
    // than it has bytes: four bytes give two units, and an ill-formed one gives a single unit. The
    // excess is cut off at the end.
    std::u16string result(utf8.size(), u'\0');
    char16_t* out = result.data();
    for (std::size_t index = 0; index < utf8.size();) {
        if (is_ascii(utf8[index])) {
            *out++ = static_cast<char16_t>(utf8[index++]);
        } else {
            const Sequence sequence = decode(utf8.substr(index));
            out = put_utf16(sequence.code_point, out);
            index += sequence.length;
        }
    }
    result.resize(out - result.data());
    return result;
}

std::string to_utf8(std::u16string_view utf16) {
    std::string result;
    result.reserve(utf16.size());
    for (std::size_t index = 0; index < utf16.size(); ++index) {
        const char32_t unit = utf16[index];
        if (unit < first_non_ascii) {
            result += static_cast<char>(unit);
        } else if (is_high_surrogate(unit) && index + 1 < utf16.size() &&
                   is_low_surrogate(utf16[index + 1])) {
            const char32_t low = utf16[++index] & surrogate_payload;
            // Reverses the split in put_utf16: 0xD83D and 0xDE00 give 0xF400 | 0x200, and adding
            // 0x10000 makes U+1F600.
            append_multibyte(first_supplementary + ((unit & surrogate_payload) << 10U | low),
                             result);
        } else {
            const bool lone = is_high_surrogate(unit) || is_low_surrogate(unit);
            append_multibyte(lone ? replacement_character : unit, result);
        }
    }
    return result;
}

bool is_valid_utf8(std::string_view bytes) {
    for (std::size_t index = 0; index < bytes.size();) {
        if (is_ascii(bytes[index])) {
            ++index;
        } else if (const Sequence sequence = decode(bytes.substr(index)); sequence.well_formed) {
            index += sequence.length;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace platform
