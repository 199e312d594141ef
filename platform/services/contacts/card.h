#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "platform/api/contacts.h"
#include "platform/services/contacts/packed_contact.h"

namespace platform {

/// What is kept of a vCard. Its bytes, which may hold a photo, are not.
struct Card {
    /// 0 until the address book has given it one.
    CEOID oid = 0;
    /// A hash of its bytes.
    std::size_t fingerprint = 0;
    PackedContact contact;
};

Card read_card(std::string_view bytes, CEOID oid = 0);

/// The cards of a file that held `known` and now holds `found`. A card keeps its object id if it
/// has the same bytes, else the same UID, else, having had no UID, the same names or the file to
/// itself.
std::vector<Card> follow_cards(std::vector<Card> known, std::span<const std::string_view> found);

}  // namespace platform
