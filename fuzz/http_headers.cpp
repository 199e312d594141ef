// Any text is refused as a response's headers, or is cut into lines that are really there.

#include <algorithm>

#include "foundation/network/response_headers.h"
#include "fuzz/support/target.h"
#include "platform/kernel/utf.h"

void fuzz::run(std::string_view input) {
    std::u16string text = platform::to_utf16(input);
    std::erase(text, u'\r');
    std::ranges::replace(text, u'\n', u'\0');
    // Without a terminator, so that reading one unit too far is seen.
    const std::vector<char16_t> raw(text.begin(), text.end());

    const auto headers = network::parse_response_headers({raw.data(), raw.size()});
    for (const auto& [name, value] : headers.value_or(std::vector<network::HeaderLine>())) {
        const std::u16string line = std::u16string(name).append(u": ").append(value);
        require(line.find(u'\0') == line.npos && text.find(u'\0' + line) != text.npos,
                "a header is one line of the response");
        network::parse_content_range(value);
    }
}
