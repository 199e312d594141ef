#pragma once

#include <string>
#include <string_view>

namespace platform::vcard {

struct Decoded {
    /// Valid UTF-8.
    std::string text;
    /// What the bytes turned out to be in.
    std::string charset;
};

/// Reads the bytes in the charset that they are labelled with. Without a label, or with one that
/// does not fit, they are UTF-8 if they can be and Western European otherwise.
Decoded decode_charset(std::string bytes, std::string_view label);

/// The charset of a whole file that begins with a UTF-16 byte-order mark; empty for any other.
std::string_view wide_charset(std::string_view bytes);

}  // namespace platform::vcard
