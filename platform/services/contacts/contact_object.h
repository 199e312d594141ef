/*
 * Declares the COM object through which a program reads one contact and shows its screen. It holds
 * only a share of the address book and an object id, so each getter looks the card up again
 * through `get` and sees the latest version read.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/api/contacts.h"
#include "platform/services/com_object.h"
#include "platform/services/contacts/address_book.h"

namespace platform {

/// A card of the address book, as last read, or one that is not saved yet.
class ContactObject final : public ComObject<IContact> {
public:
    ContactObject(std::shared_ptr<AddressBook> book, CEOID oid)
        : book_(std::move(book)), oid_(oid) {}

    HRESULT get_Oid(CEOID* oid) override;
    HRESULT get_FirstName(BSTR* text) override { return get(vcard::Field::FirstName, text); }
    HRESULT get_LastName(BSTR* text) override { return get(vcard::Field::LastName, text); }
    HRESULT get_CompanyName(BSTR* text) override { return get(vcard::Field::Company, text); }
    HRESULT get_BusinessTelephoneNumber(BSTR* text) override {
        return get(vcard::Field::Work, text);
    }
    HRESULT get_HomeTelephoneNumber(BSTR* text) override { return get(vcard::Field::Home, text); }
    HRESULT get_MobileTelephoneNumber(BSTR* text) override {
        return get(vcard::Field::Mobile, text);
    }
    HRESULT Display() override;

private:
    HRESULT get(vcard::Field field, BSTR* text) const;

    std::shared_ptr<AddressBook> book_;
    // `OID_UNSAVED` for a contact without a card; `Display` replaces it with the id the screen
    // ends with.
    CEOID oid_;
};

}  // namespace platform
