#pragma once

#include <string>
#include <utility>

#include "app/contacts/contact_record.h"

/// An entry of the contact list: a record and the names built from it.
struct ContactItem : ContactRecord {
    /// What the result grid shows.
    std::u16string display_name;
    /// The display name in upper case, unit for unit: a position in one is the same in the other.
    std::u16string search_name;

    ContactItem() = default;
    explicit ContactItem(ContactRecord record) : ContactRecord(std::move(record)) {}

    /// Takes the record's fields and empties both names.
    ContactItem& operator=(const ContactRecord& record);

    /// "Anna Berg (Acme)".
    void build_name_first_last();
    /// "Berg, Anna (Acme)".
    void build_name_last_first();

    /// The order of the list: by the code units of the search names.
    static bool sort_less(const ContactItem& a, const ContactItem& b) {
        return a.search_name < b.search_name;
    }
};
