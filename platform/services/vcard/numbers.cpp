/*
 * Turns a card's TEL properties into numbers with a label and a field, and puts a new number into
 * a `tel:` address. The table `kinds` serves both ways: from TYPE words to a label and a field,
 * and from a field back to a word. Listing collects the group labels first and then reads each
 * TEL, so a label may stand after the number it names. The search for a field reads TELs the same
 * way but ignores group labels, which have no bearing on the field.
 */
#include "platform/services/vcard/numbers.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/kernel/percent_encoding.h"
#include "platform/services/vcard/ascii.h"
#include "platform/services/vcard/value.h"

namespace platform::vcard {
namespace {

constexpr std::string_view scheme = "TEL:";

struct Kind {
    std::string_view word;
    std::string_view label;
    std::optional<Field> field;
};

/// Of a number's types, the first in this table decides. The last stands for none of them.
constexpr Kind kinds[] = {{"CELL", "Mobile", Field::Mobile},
                          {"MOBILE", "Mobile", Field::Mobile},
                          {"IPHONE", "Mobile", Field::Mobile},
                          {"FAX", "Fax"},
                          {"PAGER", "Pager"},
                          {"WORK", "Work", Field::Work},
                          {"HOME", "Home", Field::Home},
                          {"CAR", "Car"},
                          {"MAIN", "Main"},
                          {"", "Phone"}};

// Each search ends at the best row so far, so a word can only move the choice up the table,
// whatever the order of the words: WORK then CELL moves from the Work row to the CELL row, and
// CELL then WORK stays there.
Number kind_of(const Head& head) {
    const Kind* best = std::end(kinds) - 1;
    std::string_view fax_label = "Fax";
    head.for_each_type([&](std::string_view word) {
        best = std::find_if(std::begin(kinds), best,
                            [&](const Kind& kind) { return is_keyword(word, kind.word); });
        // FAX stands above WORK and HOME in the table and would hide them, so they are noted
        // apart. If both occur, the one visited last names the fax.
        if (is_keyword(word, "WORK")) {
            fax_label = "Work fax";
        } else if (is_keyword(word, "HOME")) {
            fax_label = "Home fax";
        }
    });
    return {.label = std::string(best->word == "FAX" ? fax_label : best->label),
            .field = best->field};
}

/// The number of a `tel:` address, still percent-encoded; nothing if `value` is no such address.
std::optional<std::string_view> addressed_number(std::string_view value) {
    value = trimmed(value);
    if (!starts_with_keyword(value, scheme)) {
        return std::nullopt;
    }
    // Some programs escape the semicolon before the address's parameters, and some do not.
    value.remove_prefix(scheme.size());
    // A mark that is missing gives npos, which loses to the other one, and `substr` takes npos as
    // all the rest. `tel:123\;ext=4` is cut before the backslash and leaves `123`.
    return value.substr(0, std::min(value.find("\\;"), value.find(';')));
}

/// Empty when the `tel:` address has none.
std::string extension_of(std::string_view address) {
    constexpr std::string_view parameter = ";EXT=";
    // Cutting at the semicolon itself also drops a backslash before it. The extension counts only
    // as the first parameter.
    address.remove_prefix(std::min(address.find(';'), address.size()));
    return starts_with_keyword(address, parameter)
               ? to_text(component(address.substr(parameter.size()), 0))
               : "";
}

Number read_number(const Head& head, std::string_view raw) {
    Number number = kind_of(head);
    const std::string value = decode_value(head, raw).text;
    // This is a view of `value`, which has to outlive it.
    const auto addressed = addressed_number(value);
    if (!addressed) {
        number.number = to_text(value);
        return number;
    }
    // Backslashes are undone before the percent signs, so that a decoded byte is not taken for an
    // escape. Decoding can bring in bytes of another charset and control characters, hence the
    // second charset step and the tidying.
    number.number = tidied(decode_charset(percent_decode(to_text(*addressed)), {}).text);
    if (const std::string extension = extension_of(value); !extension.empty()) {
        number.label += ", ext. " + extension;
    }
    return number;
}

/// The names that a person gave to groups of properties. Stock ones come as `_$!<Name>!$_`.
std::map<std::string, std::string, std::less<>> group_labels(
    const std::vector<Property>& properties) {
    constexpr std::string_view stock_start = "_$!<";
    constexpr std::string_view stock_end = ">!$_";
    std::map<std::string, std::string, std::less<>> labels;
    for (const Property& property : properties) {
        if (property.name != Name::Label) {
            continue;
        }
        std::string label = to_text(value_of(&property));
        // The two marks cannot overlap, so there are at least eight bytes to take away:
        // `_$!<Home>!$_` becomes `Home`.
        if (label.starts_with(stock_start) && label.ends_with(stock_end)) {
            label.resize(label.size() - stock_end.size());
            label.erase(0, stock_start.size());
        }
        // A label without a group would be stored under the empty name and then be given to TELs
        // that have no group. Of two labels for one group, `emplace` keeps the first.
        if (const Head head(property.head); !head.group().empty() && !label.empty()) {
            labels.emplace(head.group(), std::move(label));
        }
    }
    return labels;
}

}  // namespace

std::vector<Number> read_numbers(const std::vector<Property>& properties) {
    const auto labels = group_labels(properties);
    std::vector<Number> numbers;
    for (const Property& property : properties) {
        if (property.name != Name::Tel) {
            continue;
        }
        const Head head(property.head);
        Number number = read_number(head, property.value);
        if (const auto named = labels.find(head.group()); named != labels.end()) {
            number.label = named->second;
        }
        if (!number.number.empty()) {
            numbers.push_back(std::move(number));
        }
    }
    return numbers;
}

// The pointer leads into `properties` and holds only while that vector stays unchanged. A TEL with
// both HOME and CELL counts as Mobile, as it does in the list.
const Property* find_number(const std::vector<Property>& properties, Field field) {
    const auto found = std::ranges::find_if(properties, [&](const Property& property) {
        if (property.name != Name::Tel) {
            return false;
        }
        const Number number = read_number(Head(property.head), property.value);
        return number.field == field && !number.number.empty();
    });
    return found == properties.end() ? nullptr : &*found;
}

// The first row with the field gives the word, so Mobile gives CELL. The field must have a row in
// `kinds`, as the search result is used directly.
std::string_view type_word(Field field) {
    return std::ranges::find(kinds, field, &Kind::field)->word;
}

std::optional<std::string> readdressed(std::string_view value, std::string number) {
    const auto old = addressed_number(value);
    if (!old) {
        return std::nullopt;
    }
    std::ranges::replace(number, ' ', '-');
    // Only the stretch of the old number is replaced, found by its offset: `tel:123;ext=4` with
    // `45 6` becomes `tel:45-6;ext=4`.
    return std::string(value).replace(offset_in(value, *old), old->size(),
                                      percent_encode(number, "+*()"));
}

}  // namespace platform::vcard
