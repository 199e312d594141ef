#pragma once

#include <string>
#include <string_view>

#include "platform/api/characters.h"

namespace platform {

/// The form in which the names of files, keys and values are compared and sorted.
inline std::u16string fold_case(std::u16string_view name) {
    std::u16string folded(name);
    CharUpperBuffW(folded);
    return folded;
}

/// '*' stands for any run of characters and '?' for one; "*.*" matches a name without a dot too.
bool matches_mask(std::u16string_view name, std::u16string_view mask);

}  // namespace platform
