#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string_view>

#include <SDL_events.h>

#include "platform/windows/input_event.h"

namespace platform {

/// Turns the desktop's keyboard and mouse into the device's keys and stylus.
///
/// A key that prints is known by its character, which the desktop reports after the key itself, and
/// not at all for a dead key. So such a key goes down when its text arrives.
class InputTranslator {
public:
    void feed(const SDL_Event& event);
    std::optional<InputEvent> take();

private:
    /// SDL takes a release that is followed at once by a press, as a script types them, for a held
    /// key repeating. No key repeats so soon after it went down.
    void release_if_struck_again(const SDL_KeyboardEvent& press);
    void on_key_down(const SDL_Keysym& key);
    void on_key_up(SDL_Scancode place);
    void on_text(std::u16string_view text);
    void on_button(const SDL_MouseButtonEvent& button);
    void on_motion(POINT point);
    void press(SDL_Scancode place, WPARAM key, char16_t character);

    std::deque<InputEvent> events_;
    /// What each of the desktop's keys that is down was reported as.
    std::map<SDL_Scancode, WPARAM> held_;
    /// When a key last went down that was not repeating, in SDL's milliseconds.
    Uint32 pressed_at_ = 0;
    /// The key that went down last, while it is down and its text has not come.
    std::optional<SDL_Scancode> printing_;
    /// The key that went down last is accounted for, whatever text it brings.
    bool ignores_text_ = false;
    /// The mouse button that plays the stylus, while it is down.
    std::optional<Uint8> stylus_;
};

}  // namespace platform
