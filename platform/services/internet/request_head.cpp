/*
 * Checks and collects the verb and the headers of a request, with single headers and whole blocks
 * of lines going through `set_header`, so that the same rules hold for both.
 */
#include "platform/services/internet/request_head.h"

#include <algorithm>

#include <strings.h>

namespace platform {
namespace {

bool is_token(std::string_view text) {
    constexpr std::string_view separators = "\"(),/:;<=>?@[\\]{}";
    return !text.empty() && text.find_first_of(separators) == std::string_view::npos &&
           std::ranges::all_of(text, [](char byte) { return byte > ' ' && byte <= '~'; });
}

// Takes the byte as unsigned, since UTF-8 bytes are negative where `char` is signed and would
// count as controls.
bool is_control(unsigned char byte) { return byte < ' ' && byte != '\t'; }

}  // namespace

bool RequestHead::set_verb(std::string_view verb) {
    if (!is_token(verb)) {
        return false;
    }
    verb_ = verb;
    return true;
}

bool RequestHead::set_header(std::string_view name, std::string_view value) {
    if (!is_token(name) || std::ranges::any_of(value, is_control)) {
        return false;
    }
    // For a value of blanks only, `min` cuts `npos` to the length, which leaves the value empty.
    value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
    Header header{std::string(name), std::string(value)};
    std::erase_if(headers_, [&](const Header& old) {
        return ::strcasecmp(old.name.c_str(), header.name.c_str()) == 0;
    });
    headers_.push_back(std::move(header));
    return true;
}

bool RequestHead::set_headers(std::string_view lines) {
    // Works on a copy, so that one bad line leaves all headers as they were.
    RequestHead changed = *this;
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find_first_of("\r\n"));
        // Removes the line and one end character. The `\n` of a `\r\n` then gives an empty line,
        // which is skipped.
        lines.remove_prefix(std::min(line.size() + 1, lines.size()));
        const std::size_t colon = line.find(':');
        if (!line.empty() && (colon == std::string_view::npos ||
                              !changed.set_header(line.substr(0, colon), line.substr(colon + 1)))) {
            return false;
        }
    }
    *this = std::move(changed);
    return true;
}

}  // namespace platform
