#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/services/vcard/charset.h"
#include "platform/services/vcard/head.h"
#include "platform/services/vcard/property.h"

// A "value" is UTF-8 that still has its backslashes and semicolons; a "text" is what a person sees.

namespace platform::vcard {

/// Undoes folding, quoted-printable and the charset.
Decoded decode_value(const Head& head, std::string_view raw);
/// Empty for null.
std::string value_of(const Property* property);

/// The part between a value's semicolons; empty when it has too few.
std::string_view component(std::string_view value, std::size_t index);
/// The value with that one part replaced.
std::string with_component(std::string value, std::size_t index, std::string_view part);

/// Unescapes and tidies.
std::string to_text(std::string_view value);
/// Escapes. Version 2.1 has no escape for a comma.
std::string to_value(std::string_view text, bool escape_commas);

/// Makes valid UTF-8 one trimmed line in composed form, cut to a length that no real name reaches.
std::string tidied(std::string text);

}  // namespace platform::vcard
