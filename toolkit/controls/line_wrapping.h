#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vestor {

/// Breaks `text` at every line feed and every `line_marker`, and at the blank before the first word
/// that makes a line `too_wide`. A word is never split, and there is always at least one line.
std::vector<std::u16string> wrap_lines(std::u16string_view text, std::u16string_view line_marker,
                                       const std::function<bool(std::u16string_view)>& too_wide);

}  // namespace vestor
