#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::vcard {

/// What a person can edit.
enum class Field { FirstName, LastName, Company, Mobile, Work, Home };

struct Number {
    std::string number;
    /// Its kind, such as "Work fax".
    std::string label;
    /// The field that shows it, unless an earlier number takes that. None for a fax and the like.
    std::optional<Field> field;

    friend bool operator==(const Number&, const Number&) = default;
};

/// What Dexaro shows of a card. Each text is one trimmed line of UTF-8 in composed form.
struct Contact {
    std::string first_name;
    std::string last_name;
    std::string company;
    /// In the card's order; none is empty.
    std::vector<Number> numbers;
    /// A hash of the UID; 0 when the card has none.
    std::size_t identity = 0;

    /// Empty when the card lacks it.
    std::string_view text(Field field) const;

    friend bool operator==(const Contact&, const Contact&) = default;
};

/// The components of N.
enum NamePart : std::size_t { FamilyName, GivenName, MiddleNames, NamePrefix, NameSuffix };

/// Reads one of the cards that `split_cards` found. When N has neither name, FN is the first name,
/// unless it only repeats the company.
Contact read_contact(std::string_view card);

}  // namespace platform::vcard
