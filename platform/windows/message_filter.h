#pragma once

#include <algorithm>
#include <deque>
#include <optional>

#include "platform/api/messages.h"

namespace platform {

/// Which messages a caller of `GetMessageW` wants. The default admits all.
struct MessageFilter {
    HWND window{};
    UINT first = 0;
    UINT last = 0;

    /// Whether it admits any message from `low` to `high`.
    constexpr bool admits_any(UINT low, UINT high) const {
        return (first == 0 && last == 0) || (first <= high && low <= last);
    }

    constexpr bool admits(HWND target, UINT message) const {
        return (window == HWND{} || window == target) && admits_any(message, message);
    }

    constexpr bool admits_all() const { return window == HWND{} && first == 0 && last == 0; }

    constexpr bool admits_input() const {
        return admits_any(WM_KEYDOWN, WM_KEYUP) || admits_any(WM_MOUSEMOVE, WM_LBUTTONDBLCLK) ||
               admits_any(WM_HOTKEY, WM_HOTKEY);
    }
};

/// Removes and returns the first of `messages` that the filter admits.
inline std::optional<MSG> take_first(std::deque<MSG>& messages, const MessageFilter& filter) {
    const auto found = std::ranges::find_if(
        messages, [&](const MSG& message) { return filter.admits(message.hwnd, message.message); });
    if (found == messages.end()) {
        return std::nullopt;
    }
    const MSG message = *found;
    messages.erase(found);
    return message;
}

}  // namespace platform
