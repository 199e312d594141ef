#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace vestor {

/// One line of text with a caret and an anchor; the selection lies between the two. Positions count
/// UTF-16 code units, and neither of the two is ever inside a surrogate pair.
class EditText {
public:
    const std::u16string& text() const { return text_; }
    std::size_t length() const { return text_.size(); }
    std::size_t anchor() const { return anchor_; }
    std::size_t caret() const { return caret_; }

    bool has_selection() const { return anchor_ != caret_; }
    std::size_t selection_start() const { return std::min(anchor_, caret_); }
    std::size_t selection_end() const { return std::max(anchor_, caret_); }
    std::u16string_view before_selection() const;
    std::u16string_view selected() const;
    std::u16string_view after_selection() const;

    void select(std::size_t anchor, std::size_t caret);
    void select_all() { select(0, length()); }
    /// The word at `position`, with the spaces that follow it.
    void select_word(std::size_t position);
    /// With `extend` the anchor stays where it is.
    void move_caret(std::size_t position, bool extend);

    /// One step from the caret, or as far as the text goes.
    std::size_t previous_character() const;
    std::size_t next_character() const;
    std::size_t previous_word() const;
    std::size_t next_word() const { return after_word_at(next_character()); }

    /// Leaves the caret after the new text. True when the text is now a different one.
    bool replace_selection(std::u16string_view replacement);
    /// Keeps the caret and the anchor, as far as they fit.
    void assign(std::u16string_view text);

private:
    bool is_space_at(std::size_t position) const;
    std::size_t start_of_word_at(std::size_t position) const;
    std::size_t after_word_at(std::size_t position) const;

    std::u16string text_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
};

}  // namespace vestor
