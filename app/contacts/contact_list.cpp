/*
 * Keeps the contacts in one vector ordered by search name, with a word index whose results are
 * positions in that vector. Loading fills the vector without names or order, so `rebuild_names`
 * has to run before searches and sorted insertion can work. A single change erases or inserts one
 * item, rebuilds the index and then notifies the document's views.
 */
#include "app/contacts/contact_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/contacts/contact_store.h"
#include "app/model/document.h"
#include "app/model/hint.h"

namespace {

void build_names(ContactItem& item, bool first_last) {
    if (first_last) {
        item.build_name_first_last();
    } else {
        item.build_name_last_first();
    }
}

/// Stands in for an item while sorting. The start of its search name settles most comparisons
/// without a look at the item itself.
struct SortKey {
    static constexpr std::size_t units_per_word = 4;

    std::array<std::uint64_t, 3> start{};
    std::size_t position = 0;

    SortKey(std::u16string_view name, std::size_t item_position) : position(item_position) {
        // Packs twelve units, four to a word with the earliest in the highest bits, so comparing
        // the words as numbers compares the units in order. "AB" becomes 0x0041004200000000 and
        // two zero words; the zero padding puts a short name ahead of its longer continuations.
        for (std::size_t unit = 0; unit < start.size() * units_per_word; ++unit) {
            std::uint64_t& word = start[unit / units_per_word];
            word = word << 16U | (unit < name.size() ? name[unit] : 0U);
        }
    }
};

/// Items are large, so each is moved only once.
void sort_items(std::vector<ContactItem>& items) {
    std::vector<SortKey> keys;
    keys.reserve(items.size());
    for (const ContactItem& item : items) {
        keys.emplace_back(item.search_name, keys.size());
    }
    std::sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
        const auto order = a.start <=> b.start;
        // Equal starts leave the decision to the full names. The items must stay where they are
        // until the sort ends, because the keys refer to them by position.
        return std::is_eq(order) ? ContactItem::sort_less(items[a.position], items[b.position])
                                 : std::is_lt(order);
    });

    // A key's position says where the item for that slot comes from. Each cycle lifts out one item
    // and fills the hole from its source until the lifted item fits. With positions 2, 0, 1, item
    // 0 is lifted, item 2 moves to slot 0, item 1 to slot 2, and the lifted item to slot 1.
    // Finished slots hold their own position and are skipped.
    for (std::size_t first = 0; first < items.size(); ++first) {
        if (keys[first].position == first) {
            continue;
        }
        ContactItem displaced = std::move(items[first]);
        std::size_t hole = first;
        while (keys[hole].position != first) {
            const std::size_t source = std::exchange(keys[hole].position, hole);
            items[hole] = std::move(items[source]);
            hole = source;
        }
        keys[hole].position = hole;
        items[hole] = std::move(displaced);
    }
}

}  // namespace

ContactList::ContactList() { load_all(); }

void ContactList::load_all() {
    ContactStore::read_all(items_);
    // The old index holds positions of items that are gone.
    words_ = {};
}

void ContactList::rebuild_names(bool first_last) {
    for (ContactItem& item : items_) {
        build_names(item, first_last);
    }
    sort_items(items_);
    words_.rebuild(items_);
}

bool ContactList::add_new() {
    ContactRecord record;
    if (!ContactStore::create_contact(record)) {
        return false;
    }
    insert_sorted(std::move(record));
    announce_change();
    return true;
}

void ContactList::update(const ContactRecord& record) {
    if (const auto found = find(record.oid); found != items_.end()) {
        // The record may belong to the very item being erased, so it is copied first.
        ContactRecord copy = record;
        items_.erase(found);
        insert_sorted(std::move(copy));
        announce_change();
    }
}

void ContactList::remove(std::int32_t oid) {
    if (const auto found = find(oid); found != items_.end()) {
        items_.erase(found);
        announce_change();
    }
}

void ContactList::show(const ContactItem& item) {
    const ContactRecord shown = static_cast<const ContactRecord&>(item);
    ContactStore::show_contact(shown.oid);

    ContactRecord fresh;
    if (!ContactStore::read_contact(shown.oid, fresh)) {
        remove(shown.oid);
    } else if (!shown.same_names(fresh)) {
        update(fresh);
    }
}

void ContactList::call(const std::u16string& number) { ContactStore::make_call(number); }

ContactList::Items::iterator ContactList::find(std::int32_t oid) {
    return std::ranges::find(items_, oid, &ContactItem::oid);
}

void ContactList::insert_sorted(ContactRecord record) {
    ContactItem item(std::move(record));
    build_names(item, document().settings.sort_first_last);
    // Needs a list that is already sorted; a new item goes behind those with an equal search name.
    const auto place = std::ranges::upper_bound(items_, item, ContactItem::sort_less);
    items_.insert(place, std::move(item));
}

void ContactList::announce_change() {
    // The index comes first, so that a view searching during the notice gets positions that fit
    // the items.
    words_.rebuild(items_);
    document().notify(Hint{.contacts = true});
}
