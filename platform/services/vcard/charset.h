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
/// does not fit, they are UTF-8 if they can be and Western European otherwise. Labelled UTF-8 that
/// is cut inside a character, as phones cut long fields, loses only that character.
Decoded decode_charset(std::string bytes, std::string_view label);

/// The charset of a whole file that is in UTF-16; empty for any other.
std::string_view wide_charset(std::string_view bytes);

/// What can be read of such a file when it is ill-formed, as UTF-8.
std::string salvage_wide(std::string_view bytes);

}  // namespace platform::vcard
