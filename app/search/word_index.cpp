/*
 * Copies all search names into one string and tests a pattern at each stored word start. The
 * results are positions in the list given to rebuild(), so they fit only that list.
 */
#include "app/search/word_index.h"

#include <string_view>

#include "app/contacts/contact_item.h"
#include "app/search/name_pattern.h"

void WordIndex::rebuild(const std::vector<ContactItem>& items) {
    constexpr std::size_t usual_words_per_name = 3;
    std::size_t length = 0;
    for (const ContactItem& item : items) {
        length += item.search_name.size();
    }
    names_.clear();
    names_.reserve(length);
    words_.clear();
    words_.reserve(items.size() * usual_words_per_name);

    for (int item = 0; item < std::ssize(items); ++item) {
        const std::u16string_view name = items[item].search_name;
        NamePattern::for_each_word_start(name, [&](std::size_t start) {
            // The name is appended after its words are noted, so names_.size() is still its
            // offset. "ANNA LEE" and "BOB" give starts 0, 5 and 8 with lengths 8, 3 and 3; the
            // length keeps a match from running into the next name.
            words_.push_back({static_cast<std::uint32_t>(names_.size() + start),
                              static_cast<std::uint32_t>(name.size() - start), item});
        });
        names_ += name;
    }
}

std::vector<int> WordIndex::find(const NamePattern& pattern) const {
    std::vector<int> found;
    for (const Word& word : words_) {
        if (pattern.accepts({names_.data() + word.start, word.length}) &&
            (found.empty() || found.back() != word.item)) {
            found.push_back(word.item);
        }
    }
    return found;
}
