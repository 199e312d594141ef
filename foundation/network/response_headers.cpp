/*
 * Parses the raw header block of a response and the value of a content range. `take_line` consumes
 * the block from the front: the status line decides whether there is a result, and the rest is
 * split into names and values. These are views into the caller's text, which must outlive them.
 */
#include "foundation/network/response_headers.h"

#include <algorithm>
#include <string>

#include "foundation/kerno/characters.h"

namespace network {
namespace {

constexpr std::size_t none = std::u16string_view::npos;

std::u16string_view take_line(std::u16string_view& raw) {
    const std::u16string_view line = raw.substr(0, raw.find(u'\0'));
    // The last line may lack its zero; the minimum then keeps the cut from going past the end.
    raw.remove_prefix(std::min(line.size() + 1, raw.size()));
    return line;
}

bool is_success(std::u16string_view status_line) {
    const std::size_t blank = status_line.find(u' ');
    if (blank == none) {
        return false;
    }
    const std::u16string_view code_and_reason = status_line.substr(blank + 1);
    // "HTTP/1.0 200 OK" passes; "HTTP/1.0 200" does not, as no blank follows the code.
    return code_and_reason.starts_with(u'2') && code_and_reason.find(u' ') != none;
}

/// Returns the position after the number and `separator`, or null. Null stays null.
const char16_t* parse_int_before(char16_t separator, const char16_t* first, const char16_t* last,
                                 int& value) {
    const char16_t* const end = first ? kerno::parse_int(first, last, value) : nullptr;
    return end && end != last && *end == separator ? end + 1 : nullptr;
}

}  // namespace

std::optional<std::vector<HeaderLine>> parse_response_headers(std::u16string_view raw) {
    if (!is_success(take_line(raw))) {
        return std::nullopt;
    }
    constexpr std::u16string_view separator = u": ";
    std::vector<HeaderLine> headers;
    while (!raw.empty()) {
        const std::u16string_view line = take_line(raw);
        const std::size_t colon = line.find(u':');
        // Split at the first colon, so "Host: a:80" gives "a:80". Lines without a colon and blank,
        // empty ones included, are passed over.
        if (colon != none && line.substr(colon).starts_with(separator)) {
            headers.push_back({line.substr(0, colon), line.substr(colon + separator.size())});
        }
    }
    return headers;
}

std::optional<ContentRange> parse_content_range(std::u16string_view value) {
    const char16_t* const end = value.data() + value.size();
    std::u16string unit;
    ContentRange range;
    const char16_t* next = kerno::read_token(unit, value.data(), end);
    // A failed step hands null to the next, so one test at the end covers them all.
    next = parse_int_before(u'-', next, end, range.first);
    next = parse_int_before(u'/', next, end, range.last);
    const bool complete = unit == u"bytes" && next && kerno::parse_int(next, end, range.total);
    return complete ? std::optional(range) : std::nullopt;
}

}  // namespace network
