#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace platform {

/// Copies as much of `text` as fits before a terminating zero and returns that length.
inline std::size_t copy_terminated(std::u16string_view text, std::span<char16_t> buffer) {
    if (buffer.empty()) {
        return 0;
    }
    const std::size_t length = text.copy(buffer.data(), buffer.size() - 1);
    buffer[length] = u'\0';
    return length;
}

/// True if all of `text` and its terminating zero fitted.
inline bool copy_whole(std::u16string_view text, std::span<char16_t> buffer) {
    copy_terminated(text, buffer);
    return text.size() < buffer.size();
}

}  // namespace platform
