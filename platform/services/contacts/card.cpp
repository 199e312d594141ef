#include "platform/services/contacts/card.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace platform {
namespace {

/// The line ending is left out, as a last card gets one when another is added after it.
std::size_t fingerprint_of(std::string_view bytes) {
    return std::hash<std::string_view>()(bytes.substr(0, bytes.find_last_not_of("\r\n") + 1));
}

std::size_t names_hash(const Card& card) {
    const vcard::Contact contact = card.contact.unpack();
    return std::hash<std::string>()(contact.first_name + '\n' + contact.last_name + '\n' +
                                    contact.company);
}

/// Moves the object ids of `known` to those of `found` that have none yet and the same key, in
/// order. The key 0 matches nothing.
void pass_ids(std::span<Card> known, std::span<Card> found, auto key_of) {
    std::multimap<std::size_t, Card*> unclaimed;
    for (Card& card : known) {
        if (const std::size_t key = card.oid == 0 ? 0 : key_of(card); key != 0) {
            unclaimed.emplace(key, &card);
        }
    }
    for (Card& card : found) {
        if (card.oid != 0 || unclaimed.empty()) {
            continue;
        }
        const std::size_t key = key_of(card);
        if (const auto match = unclaimed.lower_bound(key);
            match != unclaimed.end() && match->first == key) {
            card.oid = std::exchange(match->second->oid, 0);
            unclaimed.erase(match);
        }
    }
}

void recognise(std::span<Card> known, std::span<Card> found, bool is_alone) {
    pass_ids(known, found, [](const Card& card) { return card.fingerprint; });
    pass_ids(known, found, [](const Card& card) { return card.contact.identity(); });
    for (Card& card : known) {
        // Its UID is gone from the file, so a namesake is somebody else.
        if (card.contact.identity() != 0) {
            card.oid = 0;
        }
    }
    pass_ids(known, found, [&](const Card& card) { return is_alone ? 1 : names_hash(card); });
}

}  // namespace

Card read_card(std::string_view bytes, CEOID oid) {
    return {oid, fingerprint_of(bytes), PackedContact(vcard::read_contact(bytes))};
}

std::vector<Card> follow_cards(std::vector<Card> known, std::span<const std::string_view> found) {
    const bool is_alone = known.size() == 1 && found.size() == 1;

    // The unchanged start, which after a write of our own is the whole file, is not parsed again.
    std::size_t kept = 0;
    while (kept < known.size() && kept < found.size() &&
           known[kept].fingerprint == fingerprint_of(found[kept])) {
        ++kept;
    }
    std::vector<Card> rest(std::make_move_iterator(known.begin() + kept),
                           std::make_move_iterator(known.end()));
    std::vector<Card> cards = std::move(known);
    cards.resize(kept);
    cards.reserve(found.size());
    for (const std::string_view bytes : found.subspan(kept)) {
        cards.push_back(read_card(bytes));
    }
    recognise(rest, std::span(cards).subspan(kept), is_alone);
    return cards;
}

}  // namespace platform
