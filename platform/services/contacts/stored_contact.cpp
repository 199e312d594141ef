/*
 * Connects the contact screen with the address book: it turns a card into UTF-16 fields, turns
 * what was typed back into field changes, and words the outcome for the person. It works on its
 * own copy of the card as seen, whose fingerprint goes along with each edit or removal so that
 * another program's change is noticed.
 */
#include "platform/services/contacts/stored_contact.h"

#include <cerrno>
#include <utility>
#include <vector>

#include "platform/kernel/utf.h"
#include "platform/services/telephone.h"
#include "platform/services/vcard/value.h"

namespace platform {
namespace {

using Status = WriteResult::Status;
using vcard::Field;

// Reading and saving both walk this table, so a field added here is shown and stored alike.
constexpr std::pair<Field, std::u16string ContactFields::*> screen_fields[] = {
    {Field::FirstName, &ContactFields::first_name},
    {Field::LastName, &ContactFields::last_name},
    {Field::Company, &ContactFields::company},
    {Field::Mobile, &ContactFields::mobile},
    {Field::Work, &ContactFields::work},
    {Field::Home, &ContactFields::home}};

std::u16string reason_for(std::error_code error) {
    if (error == std::errc::device_or_resource_busy) {
        return u"Another program is writing its file.";
    }
    if (error == std::errc::bad_message) {
        return u"The address book's file is damaged or holds no vCards.";
    }
    // `std::errc` has no name for an exceeded quota, so its system code is compared directly.
    if (error == std::errc::no_space_on_device ||
        (error.category() == std::system_category() && error.value() == EDQUOT)) {
        return u"The disk is full.";
    }
    if (error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
        error == std::errc::operation_not_permitted) {
        return u"The address book's file or folder is read-only.";
    }
    return to_utf16(error.message()) + u'.';
}

}  // namespace

// The card is copied because the book's pointer is valid only until its next call that is not
// const.
StoredContact::StoredContact(AddressBook& book, const Card* card)
    : book_(book), seen_(card == nullptr ? Card{.oid = OID_UNSAVED} : *card) {}

ContactDetails StoredContact::read() const {
    ContactDetails details;
    for (const auto& [field, member] : screen_fields) {
        details.fields.*member = to_utf16(seen_.contact.text(field));
    }
    for (const vcard::Number& number : seen_.contact.unpack().numbers) {
        details.numbers.push_back({to_utf16(number.label), to_utf16(number.number)});
    }
    return details;
}

ShownContact::Failure StoredContact::save(const ContactFields& fields) {
    std::vector<FieldChange> changes;
    for (const auto& [field, member] : screen_fields) {
        std::string text = vcard::tidied(to_utf8(fields.*member));
        // Only fields that differ from the card as seen are sent, so the others keep what the file
        // has for them.
        if (text != seen_.contact.text(field)) {
            changes.push_back({field, std::move(text)});
        }
    }
    if (changes.empty()) {
        return std::nullopt;  // Only blanks were typed.
    }
    const WriteResult result = oid() == OID_UNSAVED ? book_.create(changes)
                                                    : book_.edit(oid(), seen_.fingerprint, changes);
    if (result.status == Status::Done) {
        // Takes over the new id and fingerprint. Without them a second save would create another
        // card, or be refused as if someone else had changed it.
        seen_ = *book_.find(result.oid);
    }
    return explain(result, u"saved", u"Save again to add your changes to the new version.");
}

ShownContact::Failure StoredContact::remove() {
    return explain(book_.remove(oid(), seen_.fingerprint), u"deleted",
                   u"Delete it again if you are sure.");
}

void StoredContact::dial(std::u16string_view number) { place_call(number); }

ShownContact::Failure StoredContact::explain(const WriteResult& result, std::u16string_view action,
                                             std::u16string_view retry) {
    const std::u16string refusal = u"The contact was not " + std::u16string(action) + u". ";
    switch (result.status) {
    case Status::Done: break;
    case Status::CardChanged:
        // The refused write has just reread the card, so it is found. Adopting its fingerprint
        // lets a second attempt pass, unless the card changes once more. The contact as first seen
        // stays, so saving again sends the person's own changes and not a reversal of the other
        // program's.
        seen_.fingerprint = book_.find(oid())->fingerprint;
        return refusal + u"Another program has changed it. " + std::u16string(retry);
    case Status::CardGone: return refusal + u"Another program has deleted or replaced it.";
    case Status::Failed: return refusal + reason_for(result.error);
    }
    return std::nullopt;
}

}  // namespace platform
