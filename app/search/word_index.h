#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ContactItem;
class NamePattern;

/// A copy of the contacts' search names, end to end, and where each of their words starts. A search
/// reads straight through it, which is many times faster than visiting every contact.
class WordIndex {
public:
    void rebuild(const std::vector<ContactItem>& items);

    /// The positions, ascending, of the items that have a word which the pattern accepts.
    std::vector<int> find(const NamePattern& pattern) const;

private:
    struct Word {
        /// In `names_`. It reaches to the end of its name, since a match may span several words.
        std::uint32_t start;
        std::uint32_t length;
        int item;
    };

    std::u16string names_;
    std::vector<Word> words_;
};
