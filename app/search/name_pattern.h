#pragma once

#include <string_view>

#include "app/model/keyboard.h"
#include "app/result/contact_source.h"

/// Typed text as something to look for at the word starts of upper-case names. A word starts at the
/// name's beginning and after a blank or a "(".
class NamePattern {
public:
    /// With a keyboard, a digit stands for the characters of its key; anything else stands for
    /// itself. Both must outlive the pattern.
    explicit NamePattern(std::u16string_view typed, const Keyboard* keyboard = nullptr)
        : typed_(typed), keyboard_(keyboard) {}

    /// Appends the matches from left to right; they may overlap. Empty text has none.
    void find_all(std::u16string_view name, ContactSource::Ranges& ranges) const;

private:
    bool stands_for(char16_t typed, char16_t character) const;

    std::u16string_view typed_;
    const Keyboard* keyboard_;
};
