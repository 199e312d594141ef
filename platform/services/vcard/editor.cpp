#include "platform/services/vcard/editor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/services/vcard/ascii.h"
#include "platform/services/vcard/cards.h"
#include "platform/services/vcard/line_writer.h"
#include "platform/services/vcard/numbers.h"
#include "platform/services/vcard/value.h"

namespace platform::vcard {
namespace {

/// Since version 3.0 a comma that is not escaped parts the names of one component, as in
/// "Richter,James". Version 2.1 has no escape for a comma, so there it is a part of the name.
void append_names(std::string& name, std::string_view part, bool is_legacy) {
    for (std::size_t start = 0; start <= part.size();) {
        std::size_t end = start;
        while (end < part.size() && (is_legacy || part[end] != ',')) {
            end += part[end] == '\\' ? 2 : 1;
        }
        end = std::min(end, part.size());
        if (const std::string text = to_text(part.substr(start, end - start)); !text.empty()) {
            name.append(name.empty() ? "" : " ").append(text);
        }
        start = end + 1;
    }
}

/// "Dr. Anna Maria Berg Jr." from the value of N.
std::string formatted_name(std::string_view names, bool is_legacy) {
    std::string name;
    for (const NamePart part : {NamePrefix, GivenName, MiddleNames, FamilyName, NameSuffix}) {
        append_names(name, component(names, part), is_legacy);
    }
    return name;
}

/// The lines of all the properties in `card`, those of nested cards too.
std::vector<std::string_view> lines_of(std::string_view card) {
    std::vector<std::string_view> lines;
    PropertyReader reader(card);
    while (const auto property = reader.next()) {
        lines.push_back(property->line);
    }
    return lines;
}

/// Whether `edited`, which is `card` without the line `gone`, is still one card with the same other
/// lines. The lines around `gone` could come to be read as one, or as a card joined to a line.
bool reads_the_same_without(std::string_view card, std::string_view gone, std::string_view edited) {
    std::vector<std::string_view> lines = lines_of(card);
    std::erase_if(lines, [&](std::string_view line) { return line.data() == gone.data(); });
    const std::vector<std::string_view> cards = split_cards(edited).cards;
    return cards.size() == 1 && cards.front().size() == edited.size() &&
           std::ranges::equal(lines, lines_of(edited));
}

class Editor {
public:
    explicit Editor(std::string_view card)
        : card_(card),
          properties_(own_properties(card_)),
          style_{trimmed(value_of(find(Name::Version))) == "2.1",
                 std::string(properties_.front().ending())} {}
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    const std::string& card() const { return card_; }

    /// Both names are written, as one of them may have come from FN.
    void set_names(const Contact& contact) {
        const std::string old = find(Name::N) == nullptr ? ";;;;" : value_of(find(Name::N));
        const std::string names =
            with_text(with_text(old, FamilyName, contact.last_name), GivenName, contact.first_name);
        if (names != old) {
            write(find(Name::N), "N", names);
        }
        const std::string shown =
            is_nameless(contact) ? contact.company : formatted_name(names, style_.is_legacy);
        if (shown != to_text(value_of(find(Name::Fn)))) {
            write(find(Name::Fn), "FN", escaped(shown));
        }
    }

    void set_company(const Contact& contact) {
        const std::string value = with_text(value_of(find(Name::Org)), 0, contact.company);
        if (value.empty() && std::ranges::count(properties_, Name::Org, &Property::name) == 1) {
            remove(*find(Name::Org));
        } else {
            write(find(Name::Org), "ORG", value);
        }
        // A firm's FN is its company, and a person's must not come to be taken for that.
        if (is_nameless(contact) || read_contact(card_).first_name != contact.first_name) {
            set_names(contact);
        }
    }

    void set_number(Field field, const std::string& number) {
        const Property* const old = find_number(properties_, field);
        if (number.empty()) {
            remove(*old);
            return;
        }
        const std::string head = style_.is_legacy ? "TEL;" : "TEL;TYPE=";
        write(old, head + std::string(type_word(field)),
              readdressed(value_of(old), number).value_or(escaped(number)));
    }

private:
    static bool is_nameless(const Contact& contact) {
        return contact.first_name.empty() && contact.last_name.empty();
    }

    const Property* find(Name name) const { return find_property(properties_, name); }

    std::string escaped(std::string_view text) const { return to_value(text, !style_.is_legacy); }

    std::string with_text(const std::string& value, std::size_t index,
                          std::string_view text) const {
        return to_text(component(value, index)) == text
                   ? value
                   : with_component(value, index, escaped(text));
    }

    /// Rewrites `old`, or adds a property with `new_head` at the card's end when that is null.
    void write(const Property* old, const std::string& new_head, std::string_view value) {
        if (old != nullptr) {
            splice(old->line, write_line(*old, value, style_));
            return;
        }
        const std::string blank = new_head + ':' + style_.line_ending;
        const std::string line = write_line(*PropertyReader(blank).next(), value, style_);
        splice(properties_.back().line.substr(0, 0), end_of_soft_break() + line);
    }

    /// An empty line for a last property that ends in a soft break, which would take the next line
    /// for its own.
    std::string end_of_soft_break() const {
        const Property& last = properties_[properties_.size() - 2];
        const bool goes_on = last.value.ends_with('=') && Head(last.head).is_quoted_printable();
        return std::string(goes_on ? last.ending() : "");
    }

    /// Takes the line out or, where that would change how the others read, only its value.
    void remove(const Property& property) {
        std::string edited = card_;
        edited.erase(offset_in(card_, property.line), property.line.size());
        if (reads_the_same_without(card_, property.line, edited)) {
            card_ = std::move(edited);
            properties_ = own_properties(card_);
        } else {
            write(&property, "", "");
        }
    }

    void splice(std::string_view old, std::string_view bytes) {
        card_.replace(offset_in(card_, old), old.size(), bytes);
        properties_ = own_properties(card_);
    }

    std::string card_;
    /// Views of `card_`.
    std::vector<Property> properties_;
    Style style_;
};

}  // namespace

std::string edit_card(std::string_view card, Field field, std::string_view text) {
    std::string wanted = tidied(std::string(text));
    Contact contact = read_contact(card);
    if (contact.text(field) == wanted) {
        return std::string(card);
    }

    Editor editor(card);
    if (field == Field::FirstName || field == Field::LastName) {
        (field == Field::FirstName ? contact.first_name : contact.last_name) = std::move(wanted);
        editor.set_names(contact);
    } else if (field == Field::Company) {
        contact.company = std::move(wanted);
        editor.set_company(contact);
    } else {
        editor.set_number(field, wanted);
    }
    return editor.card();
}

std::string empty_card(std::string_view uid) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + std::string(uid) +
           "\r\nN:;;;;\r\nFN:\r\nEND:VCARD\r\n";
}

}  // namespace platform::vcard
