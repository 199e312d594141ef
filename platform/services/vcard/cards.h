#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/services/vcard/property.h"

namespace platform::vcard {

struct FileLayout {
    /// Each whole card, from its BEGIN to the line ending after its END, in the file's order.
    std::vector<std::string_view> cards;
    /// The offset of each BEGIN that has no END and of each END that has no BEGIN, ascending.
    std::vector<std::size_t> broken;
};

/// Finds the cards in any bytes at all. A card nested in another is a part of that one.
FileLayout split_cards(std::string_view bytes);

/// Where the BEGIN is that `text` ends in, whatever comes before it on its line; nothing if it ends
/// otherwise. Followed by a VERSION too many, it is taken for a card that was joined to a line that
/// had broken off.
std::optional<std::size_t> joined_begin(std::string_view text);

/// The properties of one whole card, without those of the cards nested in it. The first is its
/// BEGIN and the last its END.
std::vector<Property> own_properties(std::string_view card);

/// The first with that name, or null.
const Property* find_property(const std::vector<Property>& properties, Name name);

}  // namespace platform::vcard
