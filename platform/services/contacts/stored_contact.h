#pragma once

#include <cstddef>

#include "platform/services/contacts/address_book.h"
#include "platform/shell/contact_screen.h"

namespace platform {

/// One visit to the contact screen: the card as the person sees it, and the way back to its file.
///
/// After a write was refused because another program changed the card, the next applies the
/// person's own changes to the card as it then is.
class StoredContact final : public ShownContact {
public:
    /// `card` is null for a new contact.
    StoredContact(AddressBook& book, const Card* card);

    /// `OID_UNSAVED` until a new contact is saved.
    CEOID oid() const { return seen_.oid; }

    ContactDetails read() const override;
    Failure save(const ContactFields& fields) override;
    Failure remove() override;
    void dial(std::u16string_view number) override;

private:
    Failure explain(const WriteResult& result, std::u16string_view action,
                    std::u16string_view retry);

    AddressBook& book_;
    Card seen_;
};

}  // namespace platform
