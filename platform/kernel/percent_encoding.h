#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Writes every byte as "%XX" but for ASCII letters and digits, "-._~" and those in `kept`.
std::string percent_encode(std::string_view bytes, std::string_view kept = {});

/// A '%' that is not followed by two hexadecimal digits stands for itself.
std::string percent_decode(std::string_view text);

}  // namespace platform
