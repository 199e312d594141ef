#pragma once

#include <string_view>

namespace platform {

/// Shows a short text above everything, in place of an earlier one. It takes no keys and goes away
/// by itself, at the latest when a menu, a message or a screen opens. Returns at once, and does
/// nothing without a shell. UI thread only.
void show_notice(std::u16string_view text);

}  // namespace platform
