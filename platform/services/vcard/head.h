#pragma once

#include <string>
#include <string_view>

#include "platform/services/vcard/ascii.h"

namespace platform::vcard {

/// Joins the pieces of a folded text.
std::string unfolded(std::string_view text);

/// What stands before a property's colon: `item1.TEL;TYPE=CELL,VOICE`. Parameter names are asked
/// for in upper case and found in any.
class Head {
public:
    explicit Head(std::string_view folded) : text_(unfolded(folded)) {}

    const std::string& text() const { return text_; }
    /// `item1`; empty when there is none.
    std::string_view group() const;

    /// Without its quotes; empty when there is none.
    std::string_view parameter(std::string_view name) const;
    void set_parameter(std::string_view name, std::string_view value);
    /// A quote that is left open would take in the parameters and the value written after it.
    void close_quote();

    bool is_quoted_printable() const;

    /// Visits each word of the TYPE parameters, and the bare words that version 2.1 has for them.
    void for_each_type(auto visit) const {
        for (std::string_view rest = parameters(); !rest.empty();) {
            const Parameter next = take_parameter(rest);
            if (next.name.empty() || is_keyword(next.name, "TYPE")) {
                for (std::string_view words = next.value; !words.empty();) {
                    visit(take_word(words));
                }
            }
        }
    }

private:
    struct Parameter {
        std::string_view name;
        std::string_view value;
    };

    std::string_view parameters() const;
    /// With its quotes; null when there is none.
    std::string_view written_parameter(std::string_view name) const;
    static Parameter take_parameter(std::string_view& rest);
    static std::string_view take_word(std::string_view& words);

    std::string text_;
};

}  // namespace platform::vcard
