/*
 * Keeps a line of text and its selection consistent while it is edited. The step and word methods
 * only work out positions; select is where anchor and caret are set, and it passes both through
 * character_boundary, so changes to the text end with a call that leads there. The views returned
 * for the parts around the selection look into text_ and do not outlast the next edit.
 */
#include "toolkit/controls/edit/edit_text.h"

#include "foundation/kerno/characters.h"

namespace vestor {

std::u16string_view EditText::before_selection() const {
    return std::u16string_view(text_).substr(0, selection_start());
}

std::u16string_view EditText::selected() const {
    return std::u16string_view(text_).substr(selection_start(),
                                             selection_end() - selection_start());
}

std::u16string_view EditText::after_selection() const {
    return std::u16string_view(text_).substr(selection_end());
}

void EditText::select(std::size_t anchor, std::size_t caret) {
    anchor_ = kerno::character_boundary(text_, anchor);
    caret_ = kerno::character_boundary(text_, caret);
}

void EditText::select_word(std::size_t position) {
    select(start_of_word_at(position), after_word_at(position));
}

void EditText::move_caret(std::size_t position, bool extend) {
    select(extend ? anchor_ : position, position);
}

std::size_t EditText::previous_character() const {
    // The test for 0 keeps the unsigned subtraction from wrapping, and the boundary call deals
    // with a step that lands inside a surrogate pair.
    return caret_ == 0 ? 0 : kerno::character_boundary(text_, caret_ - 1);
}

std::size_t EditText::next_character() const {
    return kerno::next_character_boundary(text_, caret_);
}

std::size_t EditText::previous_word() const {
    // A space at the very start must not turn the step around.
    const std::size_t previous = previous_character();
    return std::min(start_of_word_at(previous), previous);
}

bool EditText::replace_selection(std::u16string_view replacement) {
    // Compared before the edit, because selected() is a view into text_.
    const bool changes = selected() != replacement;
    const std::size_t start = selection_start();
    text_.replace(start, selection_end() - start, replacement);
    move_caret(start + replacement.size(), false);
    return changes;
}

void EditText::assign(std::u16string_view text) {
    text_ = text;
    // The old positions may lie beyond a shorter text, so they are fitted again.
    select(anchor_, caret_);
}

bool EditText::is_space_at(std::size_t position) const {
    return position < length() && kerno::is_space(text_[position]);
}

std::size_t EditText::start_of_word_at(std::size_t position) const {
    while (position > 0 && is_space_at(position)) {
        --position;
    }
    while (position > 0 && !is_space_at(position)) {
        --position;
    }
    // The walk back stops on the space before the word, or at 0. In "ab cd", position 4 walks to
    // the space at 2 and gives 3.
    return is_space_at(position) ? position + 1 : position;
}

std::size_t EditText::after_word_at(std::size_t position) const {
    while (position < length() && !is_space_at(position)) {
        ++position;
    }
    while (is_space_at(position)) {
        ++position;
    }
    return position;
}

}  // namespace vestor
