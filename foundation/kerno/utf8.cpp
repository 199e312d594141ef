/*
 * Converts between UTF-16 text and UTF-8 bytes. `utf8_length` settles the size of a form, and
 * `utf8_put` and `to_utf8` rely on it, so the buffer measured in one pass is filled exactly by the
 * next. The way back peels one sequence at a time off the front and keeps what was decoded before
 * a bad one.
 */
#include "foundation/kerno/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace kerno {
namespace {

constexpr int longest_form = 6;
// Each entry is the first value too large for its form: 0x7F takes one byte, 0x80 two, 0x800
// three.
constexpr std::array<std::uint32_t, longest_form> form_limits = {0x80,     0x800,     0x10000,
                                                                 0x200000, 0x4000000, 0x80000000};
constexpr std::uint32_t last_code_point = 0x10FFFF;

/// Returns the length of the sequence that `bytes` begins with, 0 when it is malformed.
std::size_t decode(std::span<const std::uint8_t> bytes, std::uint32_t& code_point) {
    const std::size_t marker = std::countl_one(bytes[0]);
    const std::size_t length = std::max<std::size_t>(marker, 1);
    // A single leading one marks a continuation byte, which cannot begin a sequence.
    if (marker == 1 || length > longest_form || length > bytes.size()) {
        return 0;
    }
    // For E2 82 AC the marker is 3 and the mask 0x0F, which leaves 2; the two further bytes make
    // it 0x20AC.
    code_point = bytes[0] & (0x7FU >> marker);
    for (const std::uint8_t byte : bytes.subspan(1, length - 1)) {
        if (std::countl_one(byte) != 1) {
            return 0;
        }
        code_point = code_point << 6U | (byte & 0x3FU);
    }
    return length;
}

void append_utf16(std::u16string& text, std::uint32_t code_point) {
    if (code_point <= 0xFFFF) {
        text += static_cast<char16_t>(code_point);
        return;
    }
    // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
    const std::uint32_t offset = code_point - 0x10000;
    text += static_cast<char16_t>(0xD800 + (offset >> 10U));
    text += static_cast<char16_t>(0xDC00 + (offset & 0x3FFU));
}

}  // namespace

int utf8_length(std::uint32_t code_point) {
    const auto* const form = std::ranges::upper_bound(form_limits, code_point);
    return form == form_limits.end() ? 0 : static_cast<int>(form - form_limits.begin()) + 1;
}

int utf8_put(std::uint32_t code_point, std::uint8_t* bytes) {
    const int length = utf8_length(code_point);
    // Filled from the back, since the lowest six bits come off first; what is left over belongs in
    // the lead byte.
    for (int index = length - 1; index > 0; --index) {
        bytes[index] = static_cast<std::uint8_t>(0x80U | (code_point & 0x3FU));
        code_point >>= 6U;
    }
    if (length > 0) {
        // For length 3 the shift gives 0x1FE0, and the cast keeps 0xE0.
        const std::uint32_t marker = length == 1 ? 0 : 0xFF00U >> length;
        bytes[0] = static_cast<std::uint8_t>(marker | code_point);
    }
    return length;
}

SharedBuffer to_utf8(std::u16string_view text) {
    int size = 0;
    for (const char16_t unit : text) {
        size += utf8_length(unit);
    }
    SharedBuffer buffer(size);
    std::uint8_t* next = buffer.writable_data();
    for (const char16_t unit : text) {
        next += utf8_put(unit, next);
    }
    return buffer;
}

std::u16string& from_utf8(std::u16string& text, const std::uint8_t* bytes, int count) {
    std::span rest(bytes, std::max(count, 0));
    text.clear();
    // Enough, because no sequence yields more units than it has bytes.
    text.reserve(rest.size());
    while (!rest.empty()) {
        std::uint32_t code_point = 0;
        const std::size_t length = decode(rest, code_point);
        if (length == 0 || code_point > last_code_point) {
            break;
        }
        append_utf16(text, code_point);
        rest = rest.subspan(length);
    }
    return text;
}

}  // namespace kerno
