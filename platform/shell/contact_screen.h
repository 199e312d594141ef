#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What a person can edit of a contact.
struct ContactFields {
    std::u16string first_name;
    std::u16string last_name;
    std::u16string company;
    std::u16string mobile;
    std::u16string work;
    std::u16string home;

    friend bool operator==(const ContactFields&, const ContactFields&) = default;
};

struct LabelledNumber {
    /// The number's kind, such as "Mobile".
    std::u16string label;
    std::u16string number;
};

struct ContactDetails {
    ContactFields fields;
    /// All of the contact's numbers, those in `fields` too, in the order to show.
    std::vector<LabelledNumber> numbers;
};

/// The one contact that a contact screen shows, and the telephone.
class ShownContact {
public:
    /// A sentence or two that tell the person what went wrong; nothing on success.
    using Failure = std::optional<std::u16string>;

    virtual ~ShownContact() = default;

    /// Asked when the screen opens and after each successful save.
    virtual ContactDetails read() const = 0;
    /// Gets all six fields, of which at least one differs from what was read.
    virtual Failure save(const ContactFields& fields) = 0;
    virtual Failure remove() = 0;
    /// Must not block.
    virtual void dial(std::u16string_view number) = 0;
};

/// Shows a stored contact, from where it can be dialled, edited and deleted. Takes all input and
/// returns when the screen has closed. UI thread only.
void show_contact_screen(ShownContact& contact);

/// Likewise for a contact that is not stored yet: opens on the empty fields and closes once they
/// are saved or given up. Only calls `save`.
void show_new_contact_screen(ShownContact& contact);

}  // namespace platform
