#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/kerno/shared_buffer.h"

// UTF-8 in its six-form variety, which reaches up to 0x7FFFFFFF.
namespace kerno {

/// 0 for a value that has no form.
int utf8_length(std::uint32_t code_point);
/// Writes `utf8_length` bytes and returns that count.
int utf8_put(std::uint32_t code_point, std::uint8_t* bytes);

/// Encodes each code unit by itself, so a surrogate pair becomes two sequences.
SharedBuffer to_utf8(std::u16string_view text);

/// Decodes up to the first malformed sequence or value past U+10FFFF, and returns `text`.
std::u16string& from_utf8(std::u16string& text, const std::uint8_t* bytes, int count);

}  // namespace kerno
