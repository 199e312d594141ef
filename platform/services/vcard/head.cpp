/*
 * Takes the head of a property apart into group, name and parameters. Head keeps it as one text
 * and parses it afresh for each question, so an edit leaves the other bytes as they were written.
 * The getters return views into that text, which an edit makes invalid.
 */
#include "platform/services/vcard/head.h"

#include <algorithm>

namespace platform::vcard {
namespace {

std::string_view unquoted(std::string_view text) {
    constexpr std::string_view wrapping = "\" \t";
    // Text of nothing but quotes and blanks becomes empty: the minimum caps npos here, and npos +
    // 1 below wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(wrapping), text.size()));
    return text.substr(0, text.find_last_not_of(wrapping) + 1);
}

/// Cuts the first `length` bytes and the separator after them, if any, off `rest`.
std::string_view take(std::string_view& rest, std::size_t length) {
    const std::string_view taken = rest.substr(0, length);
    // `length` is npos when no separator is left; then everything is taken and `rest` ends up
    // empty.
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

}  // namespace

std::string unfolded(std::string_view text) {
    std::string joined;
    for (;;) {
        const auto length = std::ranges::find_if(text, is_line_break) - text.begin();
        joined.append(text.substr(0, length));
        text.remove_prefix(length);
        if (text.empty()) {
            return joined;
        }
        text.remove_prefix(line_ending_length(text));
        // Just one blank belongs to the fold: "AB", a line ending and "  CD" give "AB CD".
        if (!text.empty() && is_blank(text.front())) {
            text.remove_prefix(1);
        }
    }
}

std::string_view Head::group() const {
    const std::string_view name = std::string_view(text_).substr(0, text_.find(';'));
    const std::size_t dot = name.rfind('.');
    return name.substr(0, dot == std::string_view::npos ? 0 : dot);
}

std::string_view Head::parameter(std::string_view name) const {
    return unquoted(written_parameter(name));
}

std::string_view Head::written_parameter(std::string_view name) const {
    for (std::string_view rest = parameters(); !rest.empty();) {
        if (const Parameter next = take_parameter(rest); is_keyword(next.name, name)) {
            return next.value;
        }
    }
    // A null view means that the parameter is absent, while "TYPE=" gives an empty view that is
    // not null. `set_parameter` needs the difference to fill in the one and append the other.
    return {};
}

void Head::set_parameter(std::string_view name, std::string_view value) {
    if (const std::string_view old = written_parameter(name); old.data() != nullptr) {
        text_.replace(offset_in(text_, old), old.size(), value);
    } else {
        text_.append(";").append(name).append("=").append(value);
    }
}

void Head::close_quote() {
    // An open quote would swallow the semicolon of a parameter appended after it.
    if (std::ranges::count(parameters(), '"') % 2 != 0) {
        text_ += '"';
    }
}

bool Head::is_quoted_printable() const {
    constexpr std::string_view encoding = "QUOTED-PRINTABLE";
    if (text_.size() < encoding.size()) {
        return false;
    }
    bool found = is_keyword(parameter("ENCODING"), encoding);
    for_each_type([&](std::string_view word) { found = found || is_keyword(word, encoding); });
    return found;
}

std::string_view Head::parameters() const {
    std::string_view rest = text_;
    take(rest, rest.find(';'));
    return rest;
}

Head::Parameter Head::take_parameter(std::string_view& rest) {
    std::size_t length = 0;
    // A semicolon in quotes does not part: TYPE="a;b";X=1 is cut at length 10, which leaves X=1.
    for (bool quoted = false; length < rest.size() && (quoted || rest[length] != ';'); ++length) {
        quoted = quoted != (rest[length] == '"');
    }
    const std::string_view text = take(rest, length);
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return {.value = text};
    }
    return {trimmed(text.substr(0, equals)), text.substr(equals + 1)};
}

std::string_view Head::take_word(std::string_view& words) {
    // Commas part even inside quotes: TYPE="HOME,VOICE" has the words HOME and VOICE, as each
    // piece loses its own quote mark.
    return unquoted(take(words, words.find(',')));
}

}  // namespace platform::vcard
