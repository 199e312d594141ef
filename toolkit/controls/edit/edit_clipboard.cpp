#include "toolkit/controls/edit/edit_clipboard.h"

#include <algorithm>

#include "foundation/os/clipboard.h"

namespace vestor {
namespace {

constexpr int unit_size = sizeof(char16_t);

}  // namespace

void write_clipboard_text(std::u16string_view text) {
    const int units = static_cast<int>(text.size()) + 1;
    const os::ClipboardWriter writer(os::ClipboardFormat::UnicodeText, units * unit_size, true);
    if (writer.is_valid()) {
        *std::copy(text.begin(), text.end(), static_cast<char16_t*>(writer.data())) = u'\0';
    }
}

std::optional<std::u16string> read_clipboard_line() {
    const os::ClipboardReader reader(os::ClipboardFormat::UnicodeText);
    if (!reader.is_valid() || reader.size() < unit_size || reader.size() % unit_size != 0) {
        return std::nullopt;
    }
    const auto* first = static_cast<const char16_t*>(reader.data());
    const auto* terminator = first + reader.size() / unit_size - 1;
    return std::u16string(
        first, std::find_if(first, terminator, [](char16_t unit) { return unit < u' '; }));
}

}  // namespace vestor
