/*
 * Builds a contact's shown name and its upper-case twin from the name and company fields. Both
 * name orders go through one routine and differ only in the separator and in which name leads. The
 * two texts are not kept in step with the fields, so a builder has to run again after a field
 * changes.
 */
#include "app/contacts/contact_item.h"

#include <string_view>

#include "platform/api/characters.h"

namespace {

void build_names(ContactItem& item, std::u16string_view leading, std::u16string_view separator,
                 std::u16string_view trailing) {
    constexpr std::u16string_view opening = u" (";
    constexpr std::u16string_view closing = u")";
    const bool has_both = !leading.empty() && !trailing.empty();
    // A company without any name stands alone as "Acme"; brackets appear only behind a name.
    const bool brackets = !item.company.empty() && !(leading.empty() && trailing.empty());
    const std::u16string_view pieces[] = {leading,      has_both ? separator : u"",
                                          trailing,     brackets ? opening : u"",
                                          item.company, brackets ? closing : u""};
    std::size_t length = 0;
    for (const std::u16string_view piece : pieces) {
        length += piece.size();
    }

    std::u16string& name = item.display_name;
    name.clear();
    name.reserve(length);
    for (const std::u16string_view piece : pieces) {
        name += piece;
    }
    // A contact whose only text equals the separator, such as a first name of one space, counts as
    // nameless.
    if (name == separator) {
        name.clear();
    }
    item.search_name = name;
    CharUpperBuffW(item.search_name);
}

}  // namespace

ContactItem& ContactItem::operator=(const ContactRecord& record) {
    return *this = ContactItem(record);
}

void ContactItem::build_name_first_last() { build_names(*this, first_name, u" ", last_name); }

void ContactItem::build_name_last_first() { build_names(*this, last_name, u", ", first_name); }
