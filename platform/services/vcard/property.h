#pragma once

#include <optional>
#include <string_view>

namespace platform::vcard {

inline constexpr std::string_view begin_line = "BEGIN:VCARD";
inline constexpr std::string_view end_line = "END:VCARD";

/// The properties that Dexaro understands. `Begin` and `End` are those of a vCard only.
enum class Name { Other, Begin, End, Agent, Version, Uid, N, Fn, Org, Tel, Label };

/// One logical line, as views of the bytes it was read from: still folded and encoded.
struct Property {
    Name name = Name::Other;
    /// All of it, with its line ending.
    std::string_view line;
    std::string_view head;
    std::string_view value;

    std::string_view ending() const;
};

/// Walks the properties of any bytes at all. Lines without a colon are passed over.
class PropertyReader {
public:
    explicit PropertyReader(std::string_view bytes) : rest_(bytes) {}

    std::optional<Property> next();

private:
    std::optional<Property> take_line();

    std::string_view rest_;
};

}  // namespace platform::vcard
