#include "foundation/kerno/characters.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/api/characters.h"

namespace kerno {

bool is_space(char16_t character) { return IsCharSpaceW(character); }

std::u16string to_upper(std::u16string text) {
    CharUpperBuffW(text);
    return text;
}

std::u16string to_lower(std::u16string text) {
    CharLowerBuffW(text);
    return text;
}

char16_t to_upper(char16_t character) {
    CharUpperBuffW({&character, 1});
    return character;
}

const char16_t* skip_space(const char16_t* first, const char16_t* last) {
    return std::find_if_not(first, last, is_space);
}

const char16_t* read_token(std::u16string& token, const char16_t* first, const char16_t* last) {
    const char16_t* end = std::find_if(first, last, is_space);
    token.assign(first, end);
    return end;
}

const char16_t* parse_int(const char16_t* first, const char16_t* last, int& value) {
    first = skip_space(first, last);
    const bool negative = first != last && *first == u'-';
    if (negative || (first != last && *first == u'+')) {
        ++first;
    }
    if (first == last) {
        return nullptr;
    }

    const std::int64_t largest = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    const char16_t* end = first;
    for (; end != last && is_digit(*end); ++end) {
        magnitude = magnitude * 10 + (*end - u'0');
        if (magnitude > largest) {
            return nullptr;
        }
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return end == first ? nullptr : end;
}

}  // namespace kerno
