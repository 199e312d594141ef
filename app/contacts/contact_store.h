#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "app/contacts/contact_record.h"
#include "platform/api/contacts.h"

/// The program's only link to the device's contact store and telephone. Nothing is kept between
/// calls. UI thread only.
namespace ContactStore {

/// Every contact in the store's order; one that cannot be read stays a fresh record. Empty when
/// there is no store. `Record` may be `ContactItem`, which spares a large list a copy.
template <std::derived_from<ContactRecord> Record>
void read_all(std::vector<Record>& records);
/// False when the item has no valid object id. A text that cannot be read leaves its field alone.
bool read_item(ContactRecord& record, IContact* item);
/// False when the contact no longer exists.
bool read_contact(std::int32_t oid, ContactRecord& record);

/// Both return when the person has left the contact screen.
bool show_contact(std::int32_t oid);
bool display_item(IPOutlookApp& application, HWND owner, std::int32_t oid);
/// Shows the new-contact screen and reads back what was saved. False when nothing was.
bool create_contact(ContactRecord& record);

/// One call of the device's contact chooser, if it has one.
void choose_contact(HWND owner, std::int32_t oid);

/// Passes the number to the telephone as it stands. Always returns 0.
int make_call(const std::u16string& number);

}  // namespace ContactStore
