/*
 * Keeps a text with an anchor and a caret, whose distance is the selection. Movements compute
 * afresh the places where a caret may rest, using Pango's character and word analysis, and snap to
 * one of them. An edit cuts the new text to the room left, swaps it for the selection and then
 * moves the caret through the same snapping.
 */
#include "platform/shell/edit/edit_text.h"

#include <iterator>
#include <utility>
#include <vector>

#include <pango/pango.h>

#include "platform/kernel/utf.h"

namespace platform {
namespace {

/// The places for a caret, ascending, with both ends. By word, they are the starts of words.
std::vector<std::size_t> caret_stops(std::u16string text, bool by_word) {
    // The loop below ends at the first NUL, so embedded ones become spaces of the same length.
    std::replace(text.begin(), text.end(), u'\0', u' ');
    const std::string utf8 = to_utf8(text);
    // Pango wants one entry per code point plus one; there are never more code points than UTF-16
    // units.
    std::vector<PangoLogAttr> attributes(text.size() + 1);
    pango_get_log_attrs(utf8.c_str(), static_cast<int>(utf8.size()), -1,
                        pango_language_get_default(), attributes.data(),
                        static_cast<int>(attributes.size()));

    constexpr gunichar last_single_unit = 0xFFFF;
    std::vector<std::size_t> stops;
    std::size_t position = 0;
    const PangoLogAttr* attribute = attributes.data();
    for (const char* next = utf8.c_str(); *next != '\0'; next = g_utf8_next_char(next)) {
        // Zero is a stop even if no word starts there, so a search backwards finds something.
        if (position == 0 ||
            (attribute->is_cursor_position && (!by_word || attribute->is_word_start))) {
            stops.push_back(position);
        }
        position += g_utf8_get_char(next) > last_single_unit ? 2 : 1;
        ++attribute;
    }
    stops.push_back(text.size());
    return stops;
}

std::size_t stop_at_or_before(const std::vector<std::size_t>& stops, std::size_t position) {
    // For stops 0, 2, 5 and position 4, upper_bound finds 5 and the result is 2. The first stop,
    // 0, guarantees a predecessor.
    return *std::prev(std::ranges::upper_bound(stops, position));
}

std::size_t stop_at_or_after(const std::vector<std::size_t>& stops, std::size_t position) {
    return *std::ranges::lower_bound(stops, std::min(position, stops.back()));
}

/// The longest run of whole characters at the start of `text` that is within `room`.
std::u16string_view cut_to_fit(std::u16string_view text, std::size_t room) {
    if (text.size() <= room) {
        return text;
    }
    // The two extra units show whether a character straddles the limit. With "ab", an emoji of two
    // units and room for 3, the stops are 0, 1, 2, 4 and the cut falls at 2.
    const std::u16string with_next_character(text.substr(0, room + 2));
    return text.substr(0, stop_at_or_before(caret_stops(with_next_character, false), room));
}

}  // namespace

void EditText::set_text(std::u16string text) {
    text_ = std::move(text);
    anchor_ = caret_ = text_.size();
}

std::u16string_view EditText::selected_text() const {
    return std::u16string_view(text_).substr(selection_start(),
                                             selection_end() - selection_start());
}

void EditText::move_caret(std::size_t position, bool extend) {
    caret_ = stop_at_or_after(caret_stops(text_, false), position);
    if (!extend) {
        anchor_ = caret_;
    }
}

void EditText::select(std::size_t anchor, std::size_t caret) {
    move_caret(anchor, false);
    move_caret(caret, true);
}

std::size_t EditText::before_caret(bool by_word) const {
    // Searching from one unit less makes the caret really move; at 0 that would wrap around.
    return caret_ == 0 ? 0 : stop_at_or_before(caret_stops(text_, by_word), caret_ - 1);
}

std::size_t EditText::after_caret(bool by_word) const {
    return stop_at_or_after(caret_stops(text_, by_word), caret_ + 1);
}

bool EditText::replace_selection(std::u16string_view text) {
    const std::size_t start = selection_start();
    const std::size_t replaced = selected_text().size();
    // set_text has no length limit, so the text that stays may exceed max_length; the inner min
    // then leaves a room of 0 instead of wrapping around.
    text = cut_to_fit(text, max_length - std::min(max_length, text_.size() - replaced));
    // Compared before the replacement, which overwrites the selected text.
    const bool changed = selected_text() != text;
    text_.replace(start, replaced, text);
    // Snaps on the new text: if a combining mark now follows the insertion, the caret lands after
    // it.
    move_caret(start + text.size(), false);
    return changed;
}

}  // namespace platform
