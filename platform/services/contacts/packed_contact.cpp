/*
 * Packs a contact into one string of tagged, zero-terminated entries and reads it back, either
 * whole or one field at a time. Packing and unpacking rely on the same order: the three names
 * first, then each number followed directly by its label.
 */
#include "platform/services/contacts/packed_contact.h"

namespace platform {
namespace {

using vcard::Field;

// Both tags share a byte with the field values and must differ from them, or an entry would be
// read back as something else.
constexpr char other_number_tag = 'N';
constexpr char label_tag = 'L';
constexpr std::size_t entry_overhead = 2;

constexpr char tag_of(Field field) { return static_cast<char>(field); }

struct Entry {
    char tag;
    std::string_view text;
};

// Measuring and filling both go through here, so the reserved size is exactly what gets written.
void for_each_entry(const vcard::Contact& contact, auto visit) {
    for (const Field field : {Field::FirstName, Field::LastName, Field::Company}) {
        visit(Entry{tag_of(field), contact.text(field)});
    }
    for (const vcard::Number& number : contact.numbers) {
        visit(Entry{number.field ? tag_of(*number.field) : other_number_tag, number.number});
        visit(Entry{label_tag, number.label});
    }
}

Entry take_entry(std::string_view& rest) {
    // For a tag, `Ann` and a zero, the zero is found at 4, which gives a length of 3, and 5 bytes
    // are then dropped.
    const Entry entry{rest.front(), rest.substr(1, rest.find('\0', 1) - 1)};
    rest.remove_prefix(entry.text.size() + entry_overhead);
    return entry;
}

}  // namespace

PackedContact::PackedContact(const vcard::Contact& contact) : identity_(contact.identity) {
    std::size_t size = 0;
    for_each_entry(contact, [&](Entry entry) { size += entry.text.size() + entry_overhead; });
    entries_.reserve(size);
    for_each_entry(contact, [&](Entry entry) {
        entries_ += entry.tag;
        entries_ += entry.text;
        entries_ += '\0';
    });
}

vcard::Contact PackedContact::unpack() const {
    vcard::Contact contact{.identity = identity_};
    for (std::string_view rest = entries_; !rest.empty();) {
        const Entry entry = take_entry(rest);
        switch (entry.tag) {
        case tag_of(Field::FirstName): contact.first_name = entry.text; break;
        case tag_of(Field::LastName): contact.last_name = entry.text; break;
        case tag_of(Field::Company): contact.company = entry.text; break;
        // There is a last number, because packing writes a label only after its number.
        case label_tag: contact.numbers.back().label = entry.text; break;
        case other_number_tag: contact.numbers.push_back({std::string(entry.text)}); break;
        default:
            contact.numbers.push_back(
                {.number = std::string(entry.text), .field = static_cast<Field>(entry.tag)});
        }
    }
    return contact;
}

// Gives the first entry with that tag, so the first of several numbers of one kind. The view
// points into `entries_` and lasts no longer than that.
std::string_view PackedContact::text(Field field) const {
    for (std::string_view rest = entries_; !rest.empty();) {
        if (const Entry entry = take_entry(rest); entry.tag == tag_of(field)) {
            return entry.text;
        }
    }
    return {};
}

}  // namespace platform
