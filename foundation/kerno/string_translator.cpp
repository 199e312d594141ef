#include "foundation/kerno/string_translator.h"

#include <algorithm>
#include <limits>

#include "foundation/kerno/characters.h"
#include "foundation/kerno/read_text.h"
#include "foundation/os/file.h"

namespace kerno {

StringTranslator::StringTranslator(std::u16string_view path) : path_(path) { load(path); }

bool StringTranslator::load(std::u16string_view path) {
    os::File file(path, os::File::Mode::Read);
    if (!load(file)) {
        return false;
    }
    path_ = path;
    return true;
}

bool StringTranslator::load(ResourceReader& file) {
    const std::u16string text = read_wide_text(file, std::numeric_limits<int>::max());
    if (!file.errors().empty()) {
        return false;
    }
    parse(text);
    return true;
}

std::u16string StringTranslator::translate(std::u16string_view key,
                                           std::u16string_view fallback) const {
    const auto entry = table_.find(key);
    return std::u16string(entry == table_.end() ? fallback : entry->second);
}

void StringTranslator::parse(std::u16string_view text) {
    constexpr std::u16string_view line_ends = u"\r\n";
    const char16_t* const end = text.data() + text.size();
    for (const char16_t* next = text.data(); next != end;) {
        std::u16string key;
        const char16_t* value = read_token(key, skip_space(next, end), end);
        if (key.starts_with(u"//")) {
            key.clear();
        } else if (key.ends_with(u'=')) {
            key.pop_back();
        } else {
            value = skip_space(value, end);
        }
        next = std::find_first_of(value, end, line_ends.begin(), line_ends.end());
        if (!key.empty()) {
            table_[key].assign(value, next);
        }
    }
}

}  // namespace kerno
