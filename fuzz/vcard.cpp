// Any file is split into cards. Editing one field of a card changes that field and nothing else.

#include <algorithm>

#include "fuzz/support/target.h"
#include "platform/kernel/utf.h"
#include "platform/services/vcard/cards.h"
#include "platform/services/vcard/editor.h"
#include "platform/services/vcard/value.h"

namespace {

using namespace platform::vcard;
using fuzz::require;

constexpr Field fields[] = {Field::FirstName, Field::LastName, Field::Company,
                            Field::Mobile,    Field::Work,     Field::Home};

bool is_number(Field field) { return field >= Field::Mobile; }

/// FN shows the names or else the company, and N may have to take over a name from it.
bool may_change(Name name, Field field) {
    if (is_number(field)) {
        return name == Name::Tel;
    }
    return name == Name::N || name == Name::Fn || (name == Name::Org && field == Field::Company);
}

/// Without their endings: a last line that ends in a soft break gets a second one.
std::vector<std::string_view> other_lines(std::string_view card, Field field) {
    std::vector<std::string_view> lines;
    PropertyReader reader(card);
    while (const auto property = reader.next()) {
        if (!may_change(property->name, field)) {
            lines.push_back(property->line.substr(0, property->line.find_last_not_of("\r\n") + 1));
        }
    }
    return lines;
}

/// The blanks of a number become hyphens in a `tel:` address.
std::string hyphenated(std::string_view text) {
    std::string result(text);
    std::ranges::replace(result, ' ', '-');
    return result;
}

Contact without(Contact contact, Field field) {
    if (!is_number(field)) {
        std::string* const texts[] = {&contact.first_name, &contact.last_name, &contact.company};
        texts[static_cast<int>(field)]->clear();
    } else if (!contact.text(field).empty()) {
        contact.numbers.erase(std::ranges::find(contact.numbers, field, &Number::field));
    }
    return contact;
}

void check_contact(const Contact& before, const Contact& after, Field field,
                   std::string_view text) {
    if (text.empty()) {
        require(after == without(before, field), "the field is gone, and nothing else");
        return;
    }
    require(
        after.text(field) == text || (is_number(field) && after.text(field) == hyphenated(text)),
        "the field has its new text");
    require(without(after, field) == without(before, field), "the other fields are as they were");
}

void check_edit(std::string_view file, std::size_t index, Field field, const std::string& text) {
    std::vector<std::string_view> cards = split_cards(file).cards;
    const std::string_view card = cards[index];
    const std::string edited = edit_card(card, field, text);
    check_contact(read_contact(card), read_contact(edited), field, tidied(text));
    require(other_lines(edited, field) == other_lines(card, field), "all other lines are kept");

    cards[index] = edited;
    const std::string saved = std::string(file).replace(offset_in(file, card), card.size(), edited);
    require(split_cards(saved).cards == cards, "the file holds the same cards");
}

}  // namespace

void fuzz::run(std::string_view input) {
    const std::vector<std::string_view> cards = split_cards(input).cards;
    std::ranges::for_each(cards, read_contact);
    if (cards.empty()) {
        return;
    }
    // The input's size chooses the edit, and what follows its last line is one of the new texts.
    const Field field = fields[input.size() % std::size(fields)];
    const std::size_t card = input.size() / std::size(fields) % cards.size();
    const std::string text =
        platform::to_utf8(platform::to_utf16(input.substr(input.rfind('\n') + 1)));
    check_edit(input, card, field, "Zoë; \\Иван, \"a:b=");
    // Of an address that is given as a number, only the number is read back.
    if (!is_number(field) || !starts_with_keyword(tidied(text), "TEL:")) {
        check_edit(input, card, field, text);
    }
}
