#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/vcard/contact.h"
#include "platform/services/vcard/property.h"

namespace platform::vcard {

/// All the numbers among a card's own properties.
std::vector<Number> read_numbers(const std::vector<Property>& properties);

/// The TEL that holds the field's number, or null.
const Property* find_number(const std::vector<Property>& properties, Field field);

/// The TYPE word that makes a TEL that field's.
std::string_view type_word(Field field);

/// If `value` is a `tel:` address, that address with another number: its blanks become hyphens,
/// and an extension stays.
std::optional<std::string> readdressed(std::string_view value, std::string number);

}  // namespace platform::vcard
