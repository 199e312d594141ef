#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vestor {

void write_clipboard_text(std::u16string_view text);

/// The clipboard's text up to its first control character; nothing when it holds no text.
std::optional<std::u16string> read_clipboard_line();

}  // namespace vestor
