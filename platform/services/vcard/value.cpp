/*
 * Takes a property's raw value through its stages: `decode_value` gives UTF-8 with its escapes,
 * `component` cuts out a part, and `to_text` unescapes and tidies it. The cut has to come before
 * the unescaping, after which an escaped semicolon would look like a separator. For the way back,
 * `to_value` escapes a text and `with_component` puts an escaped part into the value.
 */
#include "platform/services/vcard/value.h"

#include <algorithm>
#include <utility>

#include "platform/kernel/glib_text.h"
#include "platform/services/vcard/ascii.h"
#include "platform/services/vcard/quoted_printable.h"

namespace platform::vcard {
namespace {

/// In bytes. Composing takes quadratic time on a long run of accents.
constexpr std::size_t longest_text = 2048;

/// Where the component that begins at `start` ends. Beyond the value if that ends in a backslash
/// that escapes nothing.
std::size_t component_end(std::string_view value, std::size_t start) {
    // A backslash takes the next byte with it, so the first component of `a\;b;c` ends at 4.
    while (start < value.size() && value[start] != ';') {
        start += value[start] == '\\' ? 2 : 1;
    }
    return start;
}

// Unicode does not class the two separators as control characters, so they are tested by
// themselves.
bool breaks_line(gunichar character) {
    constexpr gunichar line_separator = 0x2028;
    constexpr gunichar paragraph_separator = 0x2029;
    return g_unichar_iscntrl(character) != FALSE || character == line_separator ||
           character == paragraph_separator;
}

/// Printable Latin and the plain Cyrillic letters, which is most names: nothing among them
/// composes.
bool is_simple(gunichar character) {
    // The ranges stop before the combining marks at U+0300 and U+0483 and leave out control
    // characters, because `tidied` neither composes a simple text nor replaces anything in it.
    return (character >= U' ' && character <= U'~') ||
           (character >= U'\u00A0' && character <= U'\u02FF') ||
           (character >= U'\u0400' && character <= U'\u0482');
}

bool is_simple(const std::string& text) {
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end; at = g_utf8_next_char(at)) {
        if (!is_simple(is_ascii_byte(*at) ? static_cast<gunichar>(*at) : g_utf8_get_char(at))) {
            return false;
        }
    }
    return true;
}

/// Cuts the text and makes each run of control characters one blank.
std::string as_one_line(const std::string& text) {
    std::string line;
    const char* const end = text.data() + text.size();
    // The length is checked before a whole character is added, so none is cut in two and the line
    // can reach 2051 bytes.
    for (const char* at = text.data(); at != end && line.size() < longest_text;
         at = g_utf8_next_char(at)) {
        if (!breaks_line(g_utf8_get_char(at))) {
            line.append(at, static_cast<const char*>(g_utf8_next_char(at)));
        } else if (!line.ends_with(' ')) {
            line += ' ';
        }
    }
    return line;
}

}  // namespace

// The charset comes last, as quoted-printable stands for bytes in that charset.
Decoded decode_value(const Head& head, std::string_view raw) {
    return decode_charset(head.is_quoted_printable() ? decode_quoted_printable(raw) : unfolded(raw),
                          head.parameter("CHARSET"));
}

std::string value_of(const Property* property) {
    return property == nullptr ? "" : decode_value(Head(property->head), property->value).text;
}

std::string_view component(std::string_view value, std::size_t index) {
    std::size_t start = 0;
    for (; index > 0; --index) {
        // `component_end` can lie one beyond the value, and the step over the semicolon adds one
        // more. The limit keeps `substr` in range and makes a missing part empty.
        start = std::min(component_end(value, start) + 1, value.size());
    }
    return value.substr(start, component_end(value, start) - start);
}

std::string with_component(std::string value, std::size_t index, std::string_view part) {
    std::size_t start = 0;
    for (; index > 0; --index) {
        const std::size_t end = component_end(value, start);
        // Missing separators are added on the way: `Doe` with index 2 grows to `Doe;;`. After a
        // lone final backslash a semicolon would count as escaped, so a second backslash completes
        // that pair first.
        if (end >= value.size()) {
            value += end > value.size() ? "\\;" : ";";
        }
        start = end + 1;
    }
    return value.replace(start, component_end(value, start) - start, part);
}

std::string to_text(std::string_view value) {
    if (value.find('\\') == std::string_view::npos) {
        return tidied(std::string(value));
    }
    constexpr std::string_view escapable = "\\;,:\"";
    std::string text;
    for (std::size_t at = 0; at < value.size(); ++at) {
        const char escaped = value[at] == '\\' && at + 1 < value.size() ? value[at + 1] : '\0';
        if (escaped == 'n' || escaped == 'N') {
            text += '\n';
            ++at;
        } else {
            // An unknown escape keeps its backslash, and so does a backslash at the end.
            text += escapable.find(escaped) == std::string_view::npos ? value[at] : value[++at];
        }
    }
    return tidied(std::move(text));
}

// Line breaks pass through as they are; `write_line` uses quoted-printable for a value that has
// one.
std::string to_value(std::string_view text, bool escape_commas) {
    std::string value;
    for (const char byte : text) {
        if (byte == '\\' || byte == ';' || (byte == ',' && escape_commas)) {
            value += '\\';
        }
        value += byte;
    }
    return value;
}

std::string tidied(std::string text) {
    if (text.size() > longest_text || !is_simple(text)) {
        // Cutting before composing bounds the time. Null bytes have become blanks by then, so
        // `c_str` gives the whole text.
        const GlibText composed(g_utf8_normalize(as_one_line(text).c_str(), -1, G_NORMALIZE_NFC));
        text = composed.get();
    }
    const std::string_view kept = trimmed(text);
    return kept.size() == text.size() ? std::move(text) : std::string(kept);
}

}  // namespace platform::vcard
