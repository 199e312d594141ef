#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// A line of text with a caret and a selection. Both only ever rest between whole characters as a
/// person sees them: never inside a surrogate pair or before a combining mark.
class EditText {
public:
    /// What `replace_selection` lets the text grow to, in code units.
    static constexpr std::size_t max_length = 4096;

    const std::u16string& text() const { return text_; }
    /// Leaves the caret at the end.
    void set_text(std::u16string text);

    std::size_t caret() const { return caret_; }
    std::size_t selection_start() const { return std::min(anchor_, caret_); }
    std::size_t selection_end() const { return std::max(anchor_, caret_); }
    bool has_selection() const { return anchor_ != caret_; }
    std::u16string_view selected_text() const;

    /// With `extend` the selection's other end stays. A position past the end means the end.
    void move_caret(std::size_t position, bool extend);
    void select(std::size_t anchor, std::size_t caret);
    void select_all() { select(0, text_.size()); }

    /// The caret's neighbouring places, a character or a word away.
    std::size_t before_caret(bool by_word) const;
    std::size_t after_caret(bool by_word) const;

    /// Puts in as much of `text` as fits. False when nothing has changed.
    bool replace_selection(std::u16string_view text);

private:
    std::u16string text_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
};

}  // namespace platform
