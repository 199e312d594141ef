/*
 * Answers a contact's getters from what the address book last read, without looking at the disk,
 * and opens its screen on a card that has just been refreshed. An unsaved contact has empty texts,
 * whereas a stored one whose card has gone fails.
 */
#include "platform/services/contacts/contact_object.h"

#include "platform/kernel/utf.h"
#include "platform/services/contacts/stored_contact.h"

namespace platform {

HRESULT ContactObject::get_Oid(CEOID* oid) {
    if (oid == nullptr) {
        return E_INVALIDARG;
    }
    *oid = oid_;
    return S_OK;
}

HRESULT ContactObject::Display() {
    const Card* const card = book_->look_up(oid_);
    if (card == nullptr && oid_ != OID_UNSAVED) {
        return E_FAIL;
    }
    StoredContact contact(*book_, card);
    if (card == nullptr) {
        show_new_contact_screen(contact);
    } else {
        show_contact_screen(contact);
    }
    // A new contact that was saved on the screen has an id now, and this object stands for that
    // card from here on.
    oid_ = contact.oid();
    return S_OK;
}

HRESULT ContactObject::get(vcard::Field field, BSTR* text) const {
    if (text == nullptr) {
        return E_INVALIDARG;
    }
    *text = nullptr;
    const Card* const card = book_->find(oid_);
    if (card == nullptr) {
        return oid_ == OID_UNSAVED ? S_OK : E_FAIL;
    }
    const std::string_view found = card->contact.text(field);
    return found.empty() ? S_OK : hand_out(text, to_utf16(found));
}

}  // namespace platform
