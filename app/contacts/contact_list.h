#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/contacts/contact_item.h"
#include "app/search/word_index.h"

/// Every contact of the device, sorted by search name once `rebuild_names` has run.
///
/// Positions and references are valid until the next contacts or sort-order notice. The operations
/// that send a notice need the `Document`.
class ContactList {
public:
    /// Calls `load_all`.
    ContactList();

    int size() const { return static_cast<int>(items_.size()); }
    const ContactItem& operator[](int position) const { return items_[position]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// The positions, ascending, of the items whose search name the pattern matches.
    std::vector<int> search(const NamePattern& pattern) const { return words_.find(pattern); }

    /// Replaces the items with the store's contacts, unsorted and without names. No notice.
    void load_all();
    /// Builds every item's names in that order and sorts. No notice.
    void rebuild_names(bool first_last);

    /// Lets the person create a contact, and adds it with a notice. False when they saved none.
    bool add_new();
    /// Replaces the item that has the record's object id, with a notice; nothing if none has.
    void update(const ContactRecord& record);
    /// Removes the item with that object id, with a notice; nothing if none has it.
    void remove(std::int32_t oid);
    /// Shows the contact screen, then follows a deletion or a change of names. `item` may be one
    /// of the list's own.
    void show(const ContactItem& item);

    static void call(const std::u16string& number);

private:
    using Items = std::vector<ContactItem>;

    Items::iterator find(std::int32_t oid);
    void insert_sorted(ContactRecord record);
    void announce_change();

    Items items_;
    WordIndex words_;
};
