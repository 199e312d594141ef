#pragma once

#include <string>
#include <variant>

#include "platform/api/types.h"

namespace platform {

/// A key went down, again if it is held, or came up.
struct KeyEvent {
    WPARAM key = 0;
    bool down = true;
    /// The code unit that a key-down produces, or 0.
    char16_t character = 0;
};

/// Several code units at once, from an input method.
struct TextEvent {
    std::u16string text;
};

/// The part of a `TextEvent` that lies between its key-down and its key-up. No display makes one.
struct CompositionEvent {
    std::u16string text;
};

struct PointerEvent {
    enum class Action {
        Move,
        Press,
        /// The second press of a double tap.
        SecondPress,
        /// A press that counts as tap-and-hold at once.
        HoldPress,
        Release,
    };

    Action action = Action::Move;
    /// On the screen.
    POINT point;
};

/// The desktop gave its keyboard to somebody else.
struct FocusLostEvent {};

/// The desktop's close button or, when `forced`, a signal.
struct CloseEvent {
    bool forced = false;
};

using InputEvent =
    std::variant<KeyEvent, TextEvent, CompositionEvent, PointerEvent, FocusLostEvent, CloseEvent>;

}  // namespace platform
