#include "foundation/kerno/code_page.h"

#include "platform/api/characters.h"

namespace kerno {
namespace {

template <class From, class To>
bool convert(int (*system_call)(UINT, std::basic_string_view<From>, std::span<To>),
             const From* first, int count, std::basic_string<To>& output) {
    std::basic_string<To> converted(count, To{});
    if (count > 0 && system_call(CP_ACP, {first, first + count}, converted) == 0) {
        return false;
    }
    output = std::move(converted);
    return true;
}

}  // namespace

bool ansi_to_wide(const char* bytes, int count, std::u16string& wide) {
    return convert(MultiByteToWideChar, bytes, count, wide);
}

bool wide_to_ansi(const char16_t* characters, int count, std::string& narrow) {
    return convert(WideCharToMultiByte, characters, count, narrow);
}

bool narrow_to_wide(std::string_view narrow, std::u16string& wide) {
    return ansi_to_wide(narrow.data(), static_cast<int>(narrow.size()), wide);
}

bool wide_to_narrow(std::u16string_view wide, std::string& narrow) {
    return wide_to_ansi(wide.data(), static_cast<int>(wide.size()), narrow);
}

}  // namespace kerno
