#include "foundation/kerno/text.h"

#include <cstdio>

#include "foundation/kerno/bool_names.h"
#include "foundation/kerno/characters.h"
#include "foundation/kerno/code_page.h"

namespace kerno {
namespace {

TextBuffer format(const char* pattern, auto... numbers) {
    TextBuffer buffer;
    std::snprintf(buffer.characters.data(), buffer.characters.size(), pattern, numbers...);
    buffer.count = std::string_view(buffer.data()).size();
    return buffer;
}

}  // namespace

TextBuffer to_text(int value) { return format("%d", value); }
TextBuffer to_text(long value) { return format("%ld", value); }
TextBuffer to_text(double value) { return format("%f", value); }
TextBuffer to_text(Point point) { return format("%d %d", point.x, point.y); }
TextRange<char> to_text(bool value) { return BoolNames::find_value(value); }

const char* from_text(std::u16string& target, const char* first, const char* last) {
    return narrow_to_wide({first, last}, target) ? last : nullptr;
}

const char* from_text(std::string& target, const char* first, const char* last) {
    target.assign(first, last);
    return last;
}

const char16_t* from_text(std::u16string& target, const char16_t* first, const char16_t* last) {
    target.assign(first, last);
    return last;
}

const char16_t* from_text(std::string& target, const char16_t* first, const char16_t* last) {
    return wide_to_narrow({first, last}, target) ? last : nullptr;
}

const char16_t* from_text(int& target, const char16_t* first, const char16_t* last) {
    return parse_int(first, last, target);
}

const char16_t* from_text(bool& target, const char16_t* first, const char16_t* last) {
    const std::optional<bool> value = BoolNames::parse({first, last});
    target = value.value_or(target);
    return value ? last : nullptr;
}

}  // namespace kerno
