/*
 * Builds, escapes and splits addresses, leaving it to libcurl's URL parser to judge their parts.
 * `compose_url` joins a server and a path for a request, `InternetCanonicalizeUrlW` escapes loose
 * text, and `InternetCrackUrlW` takes an address apart. All three rely on the one list of
 * delimiters, so that escaping and decoding agree on which characters must be left as they were
 * found.
 */
#include "platform/services/internet/url.h"

#include <memory>

#include <curl/curl.h>

#include "platform/kernel/kernel_object.h"
#include "platform/kernel/percent_encoding.h"
#include "platform/kernel/text_buffer.h"
#include "platform/kernel/utf.h"

using namespace platform;

namespace {

/// The characters that mean one thing as they are and another when they are encoded.
constexpr std::string_view delimiters = "#%:/?[]@!$&'()*+,;=";
// Drops the `#`, which therefore has to stay first in `delimiters`.
constexpr std::string_view path_delimiters = delimiters.substr(1);
constexpr char16_t last_ascii = 0x7F;

class Url {
public:
    bool set(CURLUPart part, const std::string& text) {
        // `c_str()` would end at the first zero, so text that holds one is refused instead of
        // being cut short.
        return text.find('\0') == std::string::npos &&
               curl_url_set(url_.get(), part, text.c_str(), 0) == CURLUE_OK;
    }

    std::optional<std::string> get(CURLUPart part, unsigned flags = 0) const {
        char* text = nullptr;
        curl_url_get(url_.get(), part, &text, flags);
        // The text is allocated by libcurl and has to be released with `curl_free`, also when
        // copying it throws.
        const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
        return owned ? std::optional<std::string>(text) : std::nullopt;
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), curl_url_cleanup};
};

// Decodes printable characters that are no delimiters and keeps every other escape: `%41%2F`
// becomes `A%2F`. Nothing is decoded twice; `%2541` stays as it is, because `%25` stands for a
// delimiter.
std::string decode_harmless(std::string_view path) {
    constexpr std::size_t escape_length = 3;
    std::string decoded;
    while (!path.empty()) {
        const std::string escaped = percent_decode(path.substr(0, escape_length));
        // Three characters that shrink to one are an escape. The length test keeps a lone last
        // character from passing for one.
        const bool is_escape = path.size() >= escape_length && escaped.size() == 1;
        const bool harmless = is_escape && escaped[0] >= ' ' && escaped[0] <= '~' &&
                              delimiters.find(escaped[0]) == std::string_view::npos;
        decoded += harmless ? escaped[0] : path[0];
        path.remove_prefix(harmless ? escape_length : 1);
    }
    return decoded;
}

INTERNET_SCHEME scheme_named(const std::optional<std::string>& name) {
    if (name == "https") {
        return INTERNET_SCHEME_HTTPS;
    }
    return name == "http" ? INTERNET_SCHEME_HTTP : INTERNET_SCHEME_UNKNOWN;
}

}  // namespace

std::optional<std::string> platform::compose_url(bool secure, std::u16string_view host,
                                                 INTERNET_PORT port, std::u16string_view path) {
    Url server;
    if (host.empty() || !server.set(CURLUPART_SCHEME, secure ? "https" : "http") ||
        !server.set(CURLUPART_HOST, to_utf8(host)) ||
        !server.set(CURLUPART_PORT, std::to_string(port))) {
        return std::nullopt;
    }
    // The server's address ends in a slash already.
    path.remove_prefix(path.starts_with(u'/') ? 1 : 0);
    const auto root = server.get(CURLUPART_URL);
    return root ? std::optional(*root + percent_encode(to_utf8(path), path_delimiters))
                : std::nullopt;
}

bool InternetCanonicalizeUrlW(std::u16string_view url, std::span<char16_t> canonical) {
    constexpr std::u16string_view blanks = u" \t\r\n";
    // Text of blanks only comes out empty: `min` cuts `npos` to the length here, and `npos + 1`
    // wraps to 0 below.
    url.remove_prefix(std::min(url.find_first_not_of(blanks), url.size()));
    std::u16string encoded;
    for (const char16_t unit : url.substr(0, url.find_last_not_of(blanks) + 1)) {
        // The loop sees single UTF-16 units, and half of a surrogate pair has no UTF-8 form that
        // could be escaped, so these pass through unchanged.
        if (unit > last_ascii) {
            encoded += unit;
        } else {
            encoded +=
                to_utf16(percent_encode(std::string(1, static_cast<char>(unit)), delimiters));
        }
    }
    return copy_whole(encoded, canonical) || fail(ERROR_INSUFFICIENT_BUFFER, false);
}

bool InternetCrackUrlW(std::u16string_view url, DWORD flags, URL_COMPONENTS& components) {
    Url parsed;
    if (!parsed.set(CURLUPART_URL, to_utf8(url))) {
        return fail(ERROR_INTERNET_INVALID_URL, false);
    }
    std::string path = parsed.get(CURLUPART_PATH).value_or("/");
    // The query becomes part of the path, as in `/a?b=c`, while a fragment is left out.
    if (const auto query = parsed.get(CURLUPART_QUERY)) {
        path += '?' + *query;
    }
    // An address without a port gets the default of its scheme, such as 443 for `https`, or 0 if
    // there is none.
    components = {
        .nScheme = scheme_named(parsed.get(CURLUPART_SCHEME)),
        .lpszHostName = to_utf16(parsed.get(CURLUPART_HOST).value_or("")),
        .nPort = LOWORD(std::stoi(parsed.get(CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("0"))),
        .lpszUrlPath = to_utf16((flags & ICU_DECODE) != 0 ? decode_harmless(path) : path)};
    return true;
}
