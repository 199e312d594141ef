/*
 * Finds by brute force where typed text matches a name from the start of a word. Plain text is
 * looked up whole. Keypad input goes unit by unit: the first opens a range at each fitting word
 * start, and a range that a later unit does not lengthen is dropped.
 */
#include "tests/app/support/step_matching.h"

#include <vector>

#include "foundation/kerno/characters.h"

namespace test {
namespace {

using Name = std::u16string_view;
using Ranges = ContactSource::Ranges;

constexpr std::size_t nowhere = Name::npos;

bool follows_a_word_break(Name name, std::size_t position) {
    return position == 0 || name[position - 1] == u' ' || name[position - 1] == u'(';
}

void add_word_starts_with(Name name, Name text, Ranges& ranges) {
    // Going on from `at + 1` also finds occurrences that overlap.
    for (std::size_t at = name.find(text); at != nowhere; at = name.find(text, at + 1)) {
        if (follows_a_word_break(name, at)) {
            ranges.push_back({static_cast<int>(at), static_cast<int>(at + text.size())});
        }
    }
}

void match_char(Name name, char16_t character, Ranges& ranges, int position) {
    if (position == 0) {
        add_word_starts_with(name, {&character, 1}, ranges);
        return;
    }
    for (auto& range : ranges) {
        if (range.start + position < std::ssize(name) &&
            name[range.start + position] == character) {
            range.end = range.start + position + 1;
        }
    }
}

void match_digit(const Keyboard& keyboard, Name name, Name digit, Ranges& ranges, int position) {
    for (const KeyMapping& mapping : keyboard.mappings()) {
        if (mapping.Dst == digit) {
            // `code` is an `int` because a `char16_t` cannot pass U+FFFF, so a range that ends
            // there would loop forever.
            for (int code = mapping.SrcMin[0]; code <= mapping.SrcMax[0]; ++code) {
                match_char(name, static_cast<char16_t>(code), ranges, position);
            }
        }
    }
}

}  // namespace

Ranges match_plain_text(Name name, Name typed) {
    Ranges ranges;
    if (!typed.empty()) {
        add_word_starts_with(name, typed, ranges);
    }
    return ranges;
}

Ranges match_keypad(const Keyboard& keyboard, Name name, Name typed) {
    Ranges ranges;
    for (int position = 0; position < std::ssize(typed); ++position) {
        if (kerno::is_digit(typed[position])) {
            match_digit(keyboard, name, typed.substr(position, 1), ranges, position);
        } else {
            match_char(name, typed[position], ranges, position);
        }
        // A range that took this unit is now `position + 1` long. With A-C on 2 and M-O on 6, `26`
        // on `ANNA BERG` opens 0-1 and 5-6; then N lengthens the first to 0-2, while E does not
        // fit and the second goes.
        std::erase_if(ranges, [&](auto range) { return range.end - range.start <= position; });
    }
    return ranges;
}

}  // namespace test
