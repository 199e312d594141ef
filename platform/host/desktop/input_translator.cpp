/*
 * Queues device events made from SDL's, for `take` to hand out in order. Fixed keys and shortcuts
 * are queued as they go down; another key only leaves its place in `printing_`, and the text event
 * after it supplies the character. `held_` keeps what each place was reported as, so that its
 * release names the same key even if the modifiers have changed. The mouse is reduced to one
 * stylus, owned by the button that pressed first.
 */
#include "platform/host/desktop/input_translator.h"

#include <algorithm>
#include <utility>

#include "platform/host/character_keys.h"
#include "platform/kernel/utf.h"

namespace platform {
namespace {

using Action = PointerEvent::Action;

// A `character` of 0 means that the key sends none. Otherwise it goes out with the key, and the
// text that SDL reports for the same stroke is dropped.
struct FixedKey {
    SDL_Keycode code;
    WPARAM key;
    char16_t character = 0;
};

// The right Alt is left out: on many layouts it selects characters.
// The number pad gives digits whatever Num Lock says.
constexpr FixedKey fixed_keys[] = {
    {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},       {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},    {SDLK_LCTRL, VK_CONTROL}, {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},       {SDLK_PAGEUP, VK_PRIOR},  {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},         {SDLK_HOME, VK_HOME},     {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},           {SDLK_RIGHT, VK_RIGHT},   {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, VK_INSERT},   {SDLK_DELETE, VK_DELETE}, {SDLK_APPLICATION, VK_APPS},
    {SDLK_MENU, VK_APPS},       {SDLK_F1, VK_TSOFT1},     {SDLK_F2, VK_TSOFT2},
    {SDLK_KP_0, '0', u'0'},     {SDLK_KP_1, '1', u'1'},   {SDLK_KP_2, '2', u'2'},
    {SDLK_KP_3, '3', u'3'},     {SDLK_KP_4, '4', u'4'},   {SDLK_KP_5, '5', u'5'},
    {SDLK_KP_6, '6', u'6'},     {SDLK_KP_7, '7', u'7'},   {SDLK_KP_8, '8', u'8'},
    {SDLK_KP_9, '9', u'9'},
};

/// The letter of a shortcut such as Ctrl+C. On a layout of another script, its place decides.
std::optional<WPARAM> shortcut_letter(const SDL_Keysym& key) {
    constexpr SDL_Keycode last_ascii = 0x7F;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return key_for_character(key.sym);
    }
    // On a Cyrillic layout the key in the place of C has a code above 0x7F, and its place gives
    // 'A' + 2 = 'C'. Function keys have high codes too, but their places lie outside the letters.
    // ASCII signs and digits give no letter.
    if (key.sym > last_ascii && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return 'A' + (key.scancode - SDL_SCANCODE_A);
    }
    return std::nullopt;
}

}  // namespace

void InputTranslator::feed(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        // Must come before `on_key_down`: the release clears `printing_` and `ignores_text_`,
        // which the new press then sets.
        release_if_struck_again(event.key);
        on_key_down(event.key.keysym);
        break;
    case SDL_KEYUP: on_key_up(event.key.keysym.scancode); break;
    case SDL_TEXTINPUT: on_text(to_utf16(event.text.text)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: on_button(event.button); break;
    case SDL_MOUSEMOTION: on_motion({event.motion.x, event.motion.y}); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            events_.emplace_back(CloseEvent{});
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // No releases are queued here; `FocusLostEvent` stands for them. A key-up that still
            // arrives finds no entry and is dropped.
            held_.clear();
            events_.emplace_back(FocusLostEvent{});
        }
        break;
    default: break;
    }
}

std::optional<InputEvent> InputTranslator::take() {
    if (events_.empty()) {
        return std::nullopt;
    }
    InputEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

void InputTranslator::release_if_struck_again(const SDL_KeyboardEvent& press) {
    constexpr Uint32 earliest_repeat_ms = 100;
    if (press.repeat == 0) {
        // Repeats leave this time alone, so it marks the start of the stroke. After a press at
        // 1000, a repeat at 1030 counts as a new stroke and one at 1500 as a real repeat. The
        // unsigned difference stays right when the timestamp wraps.
        pressed_at_ = press.timestamp;
    } else if (press.timestamp - pressed_at_ < earliest_repeat_ms) {
        on_key_up(press.keysym.scancode);
    }
}

void InputTranslator::on_key_down(const SDL_Keysym& key) {
    printing_.reset();
    ignores_text_ = false;
    // Fixed keys are looked up before the modifiers, so Ctrl+Enter is still reported as Enter.
    if (const auto* const fixed = std::ranges::find(fixed_keys, key.sym, &FixedKey::code);
        fixed != std::end(fixed_keys)) {
        ignores_text_ = fixed->character != 0;
        press(key.scancode, fixed->key, fixed->character);
    } else if ((key.mod & (KMOD_CTRL | KMOD_LALT)) != 0) {
        // Set even when no letter is found, so that a shortcut never types anything.
        ignores_text_ = true;
        if (const std::optional<WPARAM> letter = shortcut_letter(key)) {
            press(key.scancode, *letter, 0);
        }
    } else {
        printing_ = key.scancode;
    }
}

void InputTranslator::on_key_up(SDL_Scancode place) {
    // Text that comes after the release belongs to something else and must not be swallowed.
    ignores_text_ = false;
    if (printing_ == place) {
        printing_.reset();
    }
    if (const auto held = held_.extract(place)) {
        events_.emplace_back(KeyEvent{held.mapped(), false});
    }
}

void InputTranslator::on_text(std::u16string_view text) {
    // Both notes are taken and cleared together, so each serves one text event at most.
    const std::optional<SDL_Scancode> place = std::exchange(printing_, std::nullopt);
    if (std::exchange(ignores_text_, false) || text.empty()) {
        return;
    }
    // This includes a single character outside the basic plane, which takes two units. It has no
    // key, so nothing is held.
    if (text.size() > 1) {
        events_.emplace_back(TextEvent{std::u16string(text)});
        return;
    }
    // 'a' arrives as key 'A' with character 'a', and 'é' as `VK_PACKET` with 'é'. Text without a
    // key of its own, as from an input method, is released at once, because no key-up will come
    // for it.
    press(place.value_or(SDL_SCANCODE_UNKNOWN), key_for_character(text[0]), text[0]);
    if (!place) {
        on_key_up(SDL_SCANCODE_UNKNOWN);
    }
}

void InputTranslator::on_button(const SDL_MouseButtonEvent& button) {
    const POINT point{button.x, button.y};
    if (button.type == SDL_MOUSEBUTTONUP) {
        // Releases of other buttons are ignored, as are presses while the stylus is down.
        if (stylus_ == button.button) {
            stylus_.reset();
            events_.emplace_back(PointerEvent{Action::Release, point});
        }
    } else if (!stylus_ && button.button == SDL_BUTTON_RIGHT) {
        stylus_ = button.button;
        events_.emplace_back(PointerEvent{Action::HoldPress, point});
    } else if (!stylus_ && button.button == SDL_BUTTON_LEFT) {
        stylus_ = button.button;
        // SDL counts clicks on: 1 and 3 are first presses, 2 and 4 second ones.
        const bool is_second = button.clicks % 2 == 0;
        events_.emplace_back(PointerEvent{is_second ? Action::SecondPress : Action::Press, point});
    }
}

void InputTranslator::on_motion(POINT point) {
    // Only the newest event is merged into, so a move never passes a press or release that was
    // queued before it.
    auto* const last = events_.empty() ? nullptr : std::get_if<PointerEvent>(&events_.back());
    if (last != nullptr && last->action == Action::Move) {
        last->point = point;
    } else {
        events_.emplace_back(PointerEvent{Action::Move, point});
    }
}

// A new place starts as 0 and needs no release first. On a US layout, holding 2 and adding Shift
// turns '2' into '@', so '2' is released before `VK_PACKET` goes down. A repeat with the same key
// queues another press alone.
void InputTranslator::press(SDL_Scancode place, WPARAM key, char16_t character) {
    // A held key changes its character when Shift joins it.
    if (const WPARAM before = std::exchange(held_[place], key); before != 0 && before != key) {
        events_.emplace_back(KeyEvent{before, false});
    }
    events_.emplace_back(KeyEvent{key, true, character});
}

}  // namespace platform
