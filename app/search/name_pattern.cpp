#include "app/search/name_pattern.h"

#include <algorithm>

#include "foundation/kerno/characters.h"

namespace {

bool is_word_start(std::u16string_view name, std::size_t position) {
    return position == 0 || name[position - 1] == u' ' || name[position - 1] == u'(';
}

}  // namespace

void NamePattern::find_all(std::u16string_view name, ContactSource::Ranges& ranges) const {
    if (typed_.empty()) {
        return;
    }
    const auto same = [this](char16_t typed, char16_t found) { return stands_for(typed, found); };
    for (std::size_t start = 0; start + typed_.size() <= name.size(); ++start) {
        if (is_word_start(name, start) &&
            std::equal(typed_.begin(), typed_.end(), name.begin() + start, same)) {
            ranges.push_back({static_cast<int>(start), static_cast<int>(start + typed_.size())});
        }
    }
}

bool NamePattern::stands_for(char16_t typed, char16_t character) const {
    return keyboard_ != nullptr && kerno::is_digit(typed) ? keyboard_->stands_for(typed, character)
                                                          : typed == character;
}
