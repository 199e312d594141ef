#include "platform/services/vcard/property.h"

#include <algorithm>
#include <utility>

#include "platform/services/vcard/ascii.h"
#include "platform/services/vcard/head.h"

namespace platform::vcard {
namespace {

constexpr std::size_t none = std::string_view::npos;

constexpr std::pair<std::string_view, Name> known_names[] = {
    {"BEGIN", Name::Begin},     {"END", Name::End},
    {"VERSION", Name::Version}, {"N", Name::N},
    {"FN", Name::Fn},           {"TEL", Name::Tel},
    {"UID", Name::Uid},         {"ORG", Name::Org},
    {"AGENT", Name::Agent},     {"X-ABLABEL", Name::Label}};

Name name_in(std::string_view head, std::string_view value) {
    std::string_view name(head.begin(), std::ranges::find(head, ';'));
    name = trimmed(name.substr(name.rfind('.') + 1));
    for (const auto& [keyword, known] : known_names) {
        if (is_keyword(name, keyword)) {
            const bool brackets = known == Name::Begin || known == Name::End;
            return !brackets || is_keyword(trimmed(value), "VCARD") ? known : Name::Other;
        }
    }
    return Name::Other;
}

std::size_t next_break(std::string_view text, std::size_t from) {
    while (from < text.size() && !is_line_break(text[from])) {
        ++from;
    }
    return from;
}

std::size_t after_ending(std::string_view text, std::size_t ending) {
    return ending + line_ending_length(text.substr(ending));
}

/// The length of the first line of `text` with the lines that are folded into it.
std::size_t folded_length(std::string_view text, std::size_t length) {
    for (std::size_t next = after_ending(text, length); next < text.size() && is_blank(text[next]);
         next = after_ending(text, length)) {
        length = next_break(text, next);
    }
    return length;
}

/// Whether `text` begins with that line itself, and not with a quoted-printable quotation of it.
bool starts_with_line(std::string_view text, std::string_view line) {
    return starts_with_keyword(text, line) && !text.substr(line.size()).starts_with('=');
}

/// As `folded_length` for quoted-printable, where a line that ends in '=' goes on too: but not into
/// the line that ends or begins a card.
std::size_t encoded_length(std::string_view text, std::size_t length) {
    while (length < text.size() && text[length - 1] == '=') {
        const std::size_t next = after_ending(text, length);
        if (starts_with_line(text.substr(next), end_line) ||
            starts_with_line(text.substr(next), begin_line)) {
            break;
        }
        length = folded_length(text, next_break(text, next));
    }
    return length;
}

/// The colon that ends the head: the first outside its parameters' quotes or, if they never close,
/// the first.
std::size_t find_colon(std::string_view line) {
    const auto ends_name = [](char byte) { return byte == ';' || byte == ':'; };
    bool quoted = false;
    for (std::size_t at = std::ranges::find_if(line, ends_name) - line.begin(); at < line.size();
         ++at) {
        if (line[at] == ':' && !quoted) {
            return at;
        }
        quoted = quoted != (line[at] == '"');
    }
    return line.find(':');
}

}  // namespace

std::string_view Property::ending() const {
    return line.substr(offset_in(line, value) + value.size());
}

std::optional<Property> PropertyReader::next() {
    while (!rest_.empty()) {
        if (auto property = take_line()) {
            return property;
        }
    }
    return std::nullopt;
}

std::optional<Property> PropertyReader::take_line() {
    // Files get joined as they are: with their marks, and without a last line ending.
    while (rest_.starts_with(byte_order_mark)) {
        rest_.remove_prefix(byte_order_mark.size());
    }
    const std::string_view text = rest_;
    const bool ends_card = starts_with_keyword(text, end_line);
    const std::size_t first_break = ends_card ? end_line.size() : next_break(text, 0);
    std::size_t length = ends_card ? first_break : folded_length(text, first_break);

    const std::size_t colon = find_colon(text.substr(0, length));
    const std::string_view head = text.substr(0, colon);
    if (colon != none && text[length - 1] == '=' && Head(head).is_quoted_printable()) {
        length = encoded_length(text, length);
    }
    const std::string_view line = text.substr(0, after_ending(text, length));
    rest_.remove_prefix(line.size());
    if (colon == none) {
        return std::nullopt;
    }

    const std::string_view value = text.substr(colon + 1, length - colon - 1);
    const Name name = colon < first_break ? name_in(head, value) : name_in(unfolded(head), value);
    return Property{name, line, head, value};
}

}  // namespace platform::vcard
