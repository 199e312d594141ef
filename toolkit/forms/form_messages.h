#pragma once

#include "platform/api/messages.h"

namespace vestor {

/// A Pocket PC's key-down, in `wParam`, joined with its character or 0, in `lParam`.
constexpr UINT relayed_key_message = WM_USER + 2;
/// Means what `WM_WININICHANGE` means.
constexpr UINT setting_changed_message = WM_USER + 4;
/// Follows a `WM_CLOSE` that the form accepted, and ends its modal loop.
constexpr UINT closed_message = WM_USER + 33;

/// Control characters are keys, not text.
constexpr bool is_text(WPARAM character) { return character >= u' '; }

}  // namespace vestor
