#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/services/vcard/contact.h"

namespace platform {

/// A `vcard::Contact` in one piece of memory and half the room. With a large address book,
/// the start takes as long as it takes to be given the memory.
class PackedContact {
public:
    PackedContact() = default;
    explicit PackedContact(const vcard::Contact& contact);

    vcard::Contact unpack() const;

    /// The same as the contact's own.
    std::string_view text(vcard::Field field) const;
    std::size_t identity() const { return identity_; }

private:
    /// Entries of a tag, a text and a zero, which no text holds. The tag is the text's field, or
    /// says that it is a number without one, or the label of the number before it.
    std::string entries_;
    std::size_t identity_ = 0;
};

}  // namespace platform
