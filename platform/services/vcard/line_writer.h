#pragma once

#include <string>
#include <string_view>

#include "platform/services/vcard/property.h"

namespace platform::vcard {

/// How a card writes its lines.
struct Style {
    /// Version 2.1, which neither folds nor takes UTF-8 for granted.
    bool is_legacy = false;
    std::string line_ending;
};

/// The line that gives `property` another value. It keeps its parameters, its encoding and, if the
/// value can be written in that, its charset. It never ends in a BEGIN, which a VERSION after it
/// would make the start of another card.
std::string write_line(const Property& property, std::string_view value, const Style& style);

}  // namespace platform::vcard
