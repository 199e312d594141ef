/*
 * Reads the registry's text into groups and entries that remember their positions in it, and
 * builds changed text from those positions. The constructor feeds trimmed lines to read_line,
 * which fills groups_ under case-folded keys, and look-ups then use that map alone. Setting a
 * value leaves the object as it is: new_group and with_value return text, and a caller sees the
 * change by parsing the result anew. Positions count from the start of bytes_, so they fit those
 * exact bytes and no others.
 */
#include "platform/kernel/registry_text.h"

#include <algorithm>
#include <charconv>

#include "platform/kernel/names.h"
#include "platform/kernel/percent_encoding.h"
#include "platform/kernel/utf.h"

namespace platform {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view number_mark = "dword:";
constexpr std::string_view escape_mark = "escaped:";
constexpr std::string_view default_name = "@";

bool consume(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

// For blanks alone the first search finds nothing and min cuts its result to the size, which
// leaves an empty text. The second search then gives npos, and npos + 1 wraps to 0.
std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// Holds if the text would come back unchanged after the reader has split lines and trimmed them.
// Bytes are compared as unsigned, since those of non-ASCII characters may be negative as plain
// char and would pass for control characters.
bool survives_in_a_line(std::string_view text) {
    return trim(text) == text &&
           std::none_of(text.begin(), text.end(), [](unsigned char byte) { return byte < ' '; });
}

bool is_comment(std::string_view line) { return line.starts_with('#') || line.starts_with(';'); }

// The whole text must be a number that fits: "0x1F" gives 31, while "12a", "-1" and an empty text
// give nothing. The prefix is taken off first because from_chars does not accept it.
std::optional<DWORD> parse_number(std::string_view text) {
    const int base = consume(text, "0x") ? 16 : 10;
    DWORD number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number, base);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

RegistryValue parse_value(std::string_view text) {
    if (consume(text, escape_mark)) {
        return to_utf16(percent_decode(text));
    }
    // The mark is taken off a copy, so that a malformed number keeps its full text: "dword:abc"
    // becomes the string "dword:abc".
    if (std::string_view digits = text; consume(digits, number_mark)) {
        if (const auto number = parse_number(trim(digits))) {
            return *number;
        }
    }
    return to_utf16(text);
}

std::string format_value(const RegistryValue& value) {
    if (const auto* number = std::get_if<DWORD>(&value)) {
        return std::string(number_mark) + std::to_string(*number);
    }
    const std::string text = to_utf8(std::get<std::u16string>(value));
    // A string such as "dword:1" would be read back as a number if written plainly, so text that
    // begins with either mark is escaped too.
    const bool is_plain = survives_in_a_line(text) && !text.starts_with(number_mark) &&
                          !text.starts_with(escape_mark);
    return is_plain ? text : std::string(escape_mark) + percent_encode(text);
}

}  // namespace

RegistryText::RegistryText(std::string bytes) : bytes_(std::move(bytes)) {
    std::string_view rest = bytes_;
    // Only the view moves past the mark. It stays in bytes_, and the positions count it.
    consume(rest, byte_order_mark);
    // Null until a good header is read, which drops the values above it. The pointer stays good
    // while groups are added, because std::map does not move its elements.
    Group* group = nullptr;
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        group = read_line(trim(line), group);
    }
}

RegistryText::Group* RegistryText::read_line(std::string_view line, Group* group) {
    // Works only because the line is a view into bytes_. Trimming has left indentation and a
    // carriage return outside the range, so replacing an entry keeps them.
    const auto begin = static_cast<std::size_t>(line.data() - bytes_.data());
    const std::size_t end = begin + line.size();
    if (line.starts_with('[')) {
        // The values below a broken header do not belong to the group before it.
        if (!line.ends_with(']')) {
            return nullptr;
        }
        std::u16string key = to_utf16(trim(line.substr(1, line.size() - 2)));
        // A repeated header carries on the earlier group: its entries stay, while the spelling and
        // the end are taken from the later header.
        Group& named = groups_[fold_case(key)];
        named.key = std::move(key);
        named.end = end;
        return &named;
    }
    const std::size_t equals = line.find('=');
    if (group && equals != 0 && equals != std::string_view::npos && !is_comment(line)) {
        const std::string_view name = trim(line.substr(0, equals));
        // If a name occurs twice, the later line wins along with its position, so with_value edits
        // the line that counts. The default value is stored under the empty name.
        group->entries[name == default_name ? u"" : fold_case(to_utf16(name))] = {
            parse_value(trim(line.substr(equals + 1))), begin, end};
        // Comments and blank lines do not move the end, so a new value goes right below the last
        // one.
        group->end = end;
    }
    return group;
}

bool RegistryText::is_valid_key(std::u16string_view key) {
    const std::string text = to_utf8(key);
    // The round trip fails for a lone surrogate, which to_utf8 replaces with U+FFFD.
    return survives_in_a_line(text) && to_utf16(text) == key;
}

bool RegistryText::is_valid_name(std::u16string_view name) {
    const std::string text = to_utf8(name);
    return is_valid_key(name) && text != default_name && !is_comment(text) &&
           !text.starts_with('[') && text.find('=') == std::string::npos;
}

bool RegistryText::has_key(std::u16string_view key) const {
    std::u16string folded = fold_case(key);
    if (groups_.contains(folded)) {
        return true;
    }
    // With the separator added, "ab\c" lies below "ab" but not below "a". If any key has this
    // prefix, lower_bound finds the first of them.
    folded += u'\\';
    const auto below = groups_.lower_bound(folded);
    return below != groups_.end() && below->first.starts_with(folded);
}

std::optional<RegistryValue> RegistryText::value(std::u16string_view key,
                                                 std::u16string_view name) const {
    if (const auto group = groups_.find(fold_case(key)); group != groups_.end()) {
        const auto& entries = group->second.entries;
        if (const auto entry = entries.find(fold_case(name)); entry != entries.end()) {
            return entry->second.value;
        }
    }
    return std::nullopt;
}

std::vector<std::u16string> RegistryText::sub_keys(std::u16string_view key) const {
    const std::u16string prefix = fold_case(key) + u'\\';
    // Merges groups that share a sub-key. For "a", the groups "a\b\c" and "a\b\d" both give "b",
    // which is listed once, in the spelling met first.
    std::map<std::u16string, std::u16string_view> sorted;
    for (auto group = groups_.lower_bound(prefix);
         group != groups_.end() && group->first.starts_with(prefix); ++group) {
        const auto below = std::u16string_view(group->second.key).substr(prefix.size());
        if (const auto name = below.substr(0, below.find(u'\\')); !name.empty()) {
            sorted.emplace(fold_case(name), name);
        }
    }
    std::vector<std::u16string> names;
    names.reserve(sorted.size());
    for (const auto& [folded, name] : sorted) {
        names.emplace_back(name);
    }
    return names;
}

std::string RegistryText::new_group(std::u16string_view key) const {
    // The first of two line breaks ends an unfinished last line; the other leaves a blank line
    // before the header.
    const std::string gap = bytes_.empty() ? "" : bytes_.ends_with('\n') ? "\n" : "\n\n";
    return gap + '[' + to_utf8(key) + "]\n";
}

// Expects a key and name that is_valid_key and is_valid_name accept, as others would not read back
// the same.
std::string RegistryText::with_value(std::u16string_view key, std::u16string_view name,
                                     const RegistryValue& value) const {
    const std::string line =
        (name.empty() ? std::string(default_name) : to_utf8(name)) + '=' + format_value(value);
    const auto group = groups_.find(fold_case(key));
    if (group == groups_.end()) {
        return bytes_ + new_group(key) + line + '\n';
    }
    std::string changed = bytes_;
    const auto& entries = group->second.entries;
    if (const auto old = entries.find(fold_case(name)); old != entries.end()) {
        changed.replace(old->second.begin, old->second.end - old->second.begin, line);
    } else {
        // The end lies before the line's own break, so the new break goes first. In "[K]\nA=1\n"
        // the end is 7, and adding B=2 gives "[K]\nA=1\nB=2\n".
        changed.insert(group->second.end, '\n' + line);
    }
    return changed;
}

}  // namespace platform
