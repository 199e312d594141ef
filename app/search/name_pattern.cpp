/*
 * Records each match as a half-open range: "AN" in "ANNA ANDERS" gives 0 to 2 and 5 to 7.
 */
#include "app/search/name_pattern.h"

void NamePattern::find_all(std::u16string_view name, ContactSource::Ranges& ranges) const {
    for_each_word_start(name, [&](std::size_t start) {
        if (accepts(name.substr(start))) {
            ranges.push_back({static_cast<int>(start), static_cast<int>(start + typed_.size())});
        }
    });
}
