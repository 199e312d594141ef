#pragma once

#include <string_view>

#include "foundation/kerno/text_ostream.h"
#include "platform/api/types.h"

namespace vestor {

/// The keys that controls know. The letters are consecutive, and so are the digits.
enum class Key {
    // clang-format off
    None, Shift, Ctrl, Alt, Left, Right, Up, Down, Esc, Enter, Space, Backspace, Del, Insert,
    Home, End, PageDown, PageUp, Tab, ContextMenu,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    // clang-format on
};

/// The key that presses a button or opens a row.
constexpr Key action_key() { return Key::Enter; }

/// `Key::None` for a virtual key that has no `Key`.
Key key_from_virtual_key(WPARAM virtual_key);

/// Whether Shift, Ctrl or Alt is held; false for any other key.
bool is_modifier_down(Key key);

/// Empty for a value that is no key.
std::u16string_view key_name(Key key);
kerno::TextOStream<char16_t>& operator<<(kerno::TextOStream<char16_t>& stream, Key key);

}  // namespace vestor
