/*
 * Converts between Windows-1252 and UTF-16, one unit for one, and changes case in place through
 * GLib's mappings.
 */
#include "platform/api/characters.h"

#include <algorithm>
#include <array>

#include <glib.h>

namespace {

/// Windows-1252 is Latin-1 but for these, its bytes from 0x80 on.
constexpr char16_t first_special_byte = 0x80;
// Index i stands for byte 0x80 + i. A byte without a special character, such as 0x81, stands for
// itself.
constexpr std::u16string_view special_characters =
    u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
    u"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";

char16_t widen(char byte) {
    // Where `char` is signed, 0xE9 would otherwise widen to 0xFFE9.
    const char16_t value = static_cast<unsigned char>(byte);
    // Below 0x80 the difference wraps to a huge index, so one comparison rules out both sides:
    // 0x80 gives index 0, while 0x41 and 0xE9 miss the table.
    const auto special = static_cast<std::size_t>(value - first_special_byte);
    return special < special_characters.size() ? special_characters[special] : value;
}

char narrow_down(char16_t character) {
    // The low byte counts only if it widens back to the same character. U+00E9 does; U+20AC is cut
    // to 0xAC, which does not, and the search then finds 0x80.
    if (const auto byte = static_cast<char>(character); widen(byte) == character) {
        return byte;
    }
    const std::size_t special = special_characters.find(character);
    return special == std::u16string_view::npos ? '?'
                                                : static_cast<char>(first_special_byte + special);
}

template <class From, class To>
int convert(UINT code_page, std::basic_string_view<From> from, std::span<To> to, To (*map)(From)) {
    // Lengths match in both directions, so a buffer that is too small is refused before anything
    // is written. An empty text also returns 0.
    if (code_page != CP_ACP || from.size() > to.size()) {
        return 0;
    }
    std::transform(from.begin(), from.end(), to.begin(), map);
    return static_cast<int>(from.size());
}

/// One direction of the case mapping, with a flat table for the alphabets of most names: ASCII,
/// the rest of Latin, Greek, Cyrillic and Armenian.
class CaseMap {
public:
    explicit CaseMap(gunichar (*map)(gunichar)) : map_(map) {
        for (char16_t unit = 0; unit < table_size; ++unit) {
            table_[unit] = look_up(unit);
        }
    }

    void apply(std::span<char16_t> text) const {
        for (char16_t& unit : text) {
            unit = unit < table_size ? table_[unit] : look_up(unit);
        }
    }

private:
    static constexpr char16_t table_size = 0x590;

    // Each unit is mapped alone, so the halves of a surrogate pair stay as they are and such
    // letters keep their case.
    char16_t look_up(char16_t unit) const { return static_cast<char16_t>(map_(unit)); }

    gunichar (*map_)(gunichar);
    std::array<char16_t, table_size> table_{};
};

}  // namespace

int MultiByteToWideChar(UINT code_page, std::string_view narrow, std::span<char16_t> wide) {
    return convert(code_page, narrow, wide, widen);
}

int WideCharToMultiByte(UINT code_page, std::u16string_view wide, std::span<char> narrow) {
    return convert(code_page, wide, narrow, narrow_down);
}

void CharUpperBuffW(std::span<char16_t> text) {
    // The table is filled once, at the first call.
    static const CaseMap upper(g_unichar_toupper);
    upper.apply(text);
}

void CharLowerBuffW(std::span<char16_t> text) {
    static const CaseMap lower(g_unichar_tolower);
    lower.apply(text);
}

bool IsCharSpaceW(char16_t character) {
    constexpr char16_t next_line = 0x85;
    // GLib does not count the vertical tab and the next-line control as spaces, so they are named
    // here.
    return character == u'\v' || character == next_line || g_unichar_isspace(character);
}
