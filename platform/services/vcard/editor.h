#pragma once

#include <string>
#include <string_view>

#include "platform/services/vcard/contact.h"

namespace platform::vcard {

/// One of the cards that `split_cards` found, with `field` set to `text`, which may be any UTF-8
/// and is tidied as the reader would. An empty text takes a number away.
///
/// Only the field's own line changes, and FN with the name that it shows; on a line of several
/// components, only the field's. A text that the field already has changes nothing. A line that
/// cannot go without changing how the lines around it read is kept, with an empty value.
std::string edit_card(std::string_view card, Field field, std::string_view text);

/// A vCard 3.0 with nothing in it but its UID.
std::string empty_card(std::string_view uid);

}  // namespace platform::vcard
