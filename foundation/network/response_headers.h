#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Both parsers take any text at all.

namespace network {

/// Parts of the text that was parsed.
struct HeaderLine {
    std::u16string_view name;
    std::u16string_view value;

    friend bool operator==(const HeaderLine&, const HeaderLine&) = default;
};

/// The "Name: value" lines among `raw`, whose lines end in zeros and whose first is the status
/// line. Nothing unless the status is one of success and has a blank after it.
std::optional<std::vector<HeaderLine>> parse_response_headers(std::u16string_view raw);

struct ContentRange {
    int first = 0;
    int last = 0;
    int total = 0;

    friend bool operator==(const ContentRange&, const ContentRange&) = default;
};

/// Reads "bytes 100-199/1000".
std::optional<ContentRange> parse_content_range(std::u16string_view value);

}  // namespace network
