/*
 * Builds a contact from a card: names and company come from the first property of each name,
 * turned into plain text, and the numbers from all the card's own properties. Looking up a field
 * then gives a view into the contact's strings, valid only as long as they are.
 */
#include "platform/services/vcard/contact.h"

#include <algorithm>
#include <functional>

#include "platform/services/vcard/cards.h"
#include "platform/services/vcard/numbers.h"
#include "platform/services/vcard/value.h"

namespace platform::vcard {

std::string_view Contact::text(Field field) const {
    switch (field) {
    case Field::FirstName: return first_name;
    case Field::LastName: return last_name;
    case Field::Company: return company;
    default:
        const auto found = std::ranges::find(numbers, field, &Number::field);
        return found == numbers.end() ? std::string_view() : found->number;
    }
}

Contact read_contact(std::string_view card) {
    const std::vector<Property> properties = own_properties(card);
    const std::string names = value_of(find_property(properties, Name::N));
    Contact contact{
        .first_name = to_text(component(names, GivenName)),
        .last_name = to_text(component(names, FamilyName)),
        .company = to_text(component(value_of(find_property(properties, Name::Org)), 0)),
        .numbers = read_numbers(properties)};

    if (contact.first_name.empty() && contact.last_name.empty()) {
        contact.first_name = to_text(value_of(find_property(properties, Name::Fn)));
        // With no names in N and "Bakery" in both FN and ORG, only the company stays.
        if (contact.first_name == contact.company) {
            contact.first_name.clear();
        }
    }
    if (const Property* const uid = find_property(properties, Name::Uid)) {
        // Folding is undone first, so that the same UID broken at other places hashes alike.
        // std::hash promises equal results only within one run, so the value is not one to store.
        const std::string text = unfolded(uid->value);
        contact.identity = text.empty() ? 0 : std::hash<std::string>()(text);
    }
    return contact;
}

}  // namespace platform::vcard
