#pragma once

#include <algorithm>
#include <string_view>

#include "app/model/keyboard.h"
#include "app/result/contact_source.h"
#include "foundation/kerno/characters.h"

/// Typed text as something to look for at the word starts of upper-case names. Empty text matches
/// nothing.
class NamePattern {
public:
    /// With a keyboard, a digit stands for the characters of its key; anything else stands for
    /// itself. Both must outlive the pattern.
    explicit NamePattern(std::u16string_view typed, const Keyboard* keyboard = nullptr)
        : typed_(typed), keyboard_(keyboard) {}

    /// A word starts at the name's beginning and after a blank or a "(".
    static void for_each_word_start(std::u16string_view name, auto visit) {
        for (std::size_t start = 0; start < name.size(); ++start) {
            if (start == 0 || name[start - 1] == u' ' || name[start - 1] == u'(') {
                visit(start);
            }
        }
    }

    /// Whether a match begins at the beginning of `rest`, which is a name from a word start on.
    bool accepts(std::u16string_view rest) const {
        const auto same = [this](char16_t typed, char16_t found) {
            return stands_for(typed, found);
        };
        return !typed_.empty() && typed_.size() <= rest.size() &&
               std::equal(typed_.begin(), typed_.end(), rest.begin(), same);
    }

    /// Appends the matches from left to right; they may overlap.
    void find_all(std::u16string_view name, ContactSource::Ranges& ranges) const;

private:
    bool stands_for(char16_t typed, char16_t character) const {
        return keyboard_ != nullptr && kerno::is_digit(typed)
                   ? keyboard_->stands_for(typed, character)
                   : typed == character;
    }

    std::u16string_view typed_;
    const Keyboard* keyboard_;
};
