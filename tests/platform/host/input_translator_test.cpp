/*
 * Feeds made-up SDL events to an `InputTranslator` and checks the key, text and pointer events
 * that come out. Small helpers build the SDL events, `translate` runs a whole list through a new
 * translator, and `keys_of` turns the outcome into a short string for the table. A key press and
 * its character are separate events in SDL, and the table shows how they are joined.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/desktop/input_translator.h"
#include "platform/kernel/utf.h"

namespace platform {
namespace {

SDL_Event key(Uint32 type, SDL_Scancode place, SDL_Keycode code, Uint16 modifiers) {
    return {.key = {.type = type, .keysym = {place, code, modifiers}}};
}

SDL_Event down(SDL_Scancode place, SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
    return key(SDL_KEYDOWN, place, code, modifiers);
}

// The time matters: a repeat after 250 milliseconds counts as a held key, one after 1 millisecond
// as a second stroke, with a release put in between.
SDL_Event repeat(SDL_Scancode place, SDL_Keycode code, Uint32 milliseconds) {
    SDL_Event event = down(place, code);
    event.key.repeat = 1;
    event.key.timestamp = milliseconds;
    return event;
}

// Carries neither character nor modifiers, so the translator must remember which key it reported
// for this place.
SDL_Event up(SDL_Scancode place) { return key(SDL_KEYUP, place, SDLK_UNKNOWN, KMOD_NONE); }

SDL_Event text(std::string_view utf8) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // The rest of the array is zero and ends the text, so `utf8` must be shorter than the array.
    utf8.copy(event.text.text, utf8.size());
    return event;
}

SDL_Event button(Uint32 type, Uint8 which, Uint8 clicks = 1) {
    return {.button = {.type = type, .button = which, .clicks = clicks}};
}

std::vector<InputEvent> translate(const std::vector<SDL_Event>& events) {
    InputTranslator translator;
    for (const SDL_Event& event : events) {
        translator.feed(event);
    }
    // Events are taken only after all were fed, so a press may wait for the text that follows it.
    std::vector<InputEvent> translated;
    while (const std::optional<InputEvent> event = translator.take()) {
        translated.push_back(*event);
    }
    return translated;
}

/// "+65=a" for a key-down with its character, "-65" for a key-up, and composed text in brackets.
std::string keys_of(const std::vector<SDL_Event>& events) {
    std::string words;
    for (const InputEvent& event : translate(events)) {
        if (const auto* const key = std::get_if<KeyEvent>(&event)) {
            words += (key->down ? '+' : '-') + std::to_string(key->key);
            // Character 0 means that the key has none, as with the soft key, and prints nothing.
            words += key->character != 0 ? '=' + to_utf8({&key->character, 1}) : "";
        } else {
            words += '[' + to_utf8(std::get<TextEvent>(event).text) + ']';
        }
    }
    return words;
}

TEST(InputTranslator, KnowsAKeyByItsCharacter) {
    constexpr SDL_Scancode eight = SDL_SCANCODE_8;
    constexpr SDL_Scancode c = SDL_SCANCODE_C;
    constexpr SDL_Scancode accent = SDL_SCANCODE_EQUALS;
    constexpr SDL_Scancode pad = SDL_SCANCODE_KP_2;
    // The character decides, not the place: the same key gives 56 for "8" but 231 for "*", the
    // code expected for characters without a key of their own. When Shift changes a held key, 56
    // is released before 231 goes down. One composed character arrives as a stroke, two as text.
    // With Ctrl there is no character, so the place has to tell: the Cyrillic letter on the C key
    // gives 67, while Ctrl+8 gives nothing.
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        const char* keys;
    } cases[] = {
        {"a digit, held",
         {down(eight, '8'), text("8"), repeat(eight, '8', 250), text("8")},
         "+56=8+56=8"},
        {"a digit, struck twice by a script",
         {down(eight, '8'), text("8"), repeat(eight, '8', 1), text("8"), up(eight)},
         "+56=8-56+56=8-56"},
        {"Shift+8", {down(eight, '8', KMOD_LSHIFT), text("*"), up(eight)}, "+231=*-231"},
        {"a French digit", {down(eight, '_', KMOD_LSHIFT), text("8"), up(eight)}, "+56=8-56"},
        {"Shift joins a held key",
         {down(eight, '8'), text("8"), down(eight, '8', KMOD_LSHIFT), text("*"), up(eight)},
         "+56=8-56+231=*-231"},
        {"two keys overlap",
         {down(c, 'c'), text("c"), down(eight, '8'), text("8"), up(c), up(eight)},
         "+67=c+56=8-67-56"},
        {"the pad with Num Lock", {down(pad, SDLK_KP_2), text("2"), up(pad)}, "+50=2-50"},
        {"the pad without", {down(pad, SDLK_KP_2), up(pad)}, "+50=2-50"},
        {"a dead key", {down(accent, 0), up(accent), down(c, 'c'), text("ć"), up(c)}, "+231=ć-231"},
        {"an input method", {text("山"), text("山田")}, "+231=山-231[山田]"},
        {"Ctrl+C in Cyrillic", {down(c, U'с', KMOD_LCTRL), up(c)}, "+67-67"},
        {"Ctrl+8", {down(eight, '8', KMOD_LCTRL), text("8"), up(eight)}, ""},
        {"AltGr", {down(c, 'c', KMOD_RALT), text("&"), up(c)}, "+231=&-231"},
        {"a soft key", {down(SDL_SCANCODE_F2, SDLK_F2), up(SDL_SCANCODE_F2)}, "+113-113"},
    };
    for (const auto& [what, events, keys] : cases) {
        EXPECT_EQ(keys_of(events), keys) << what;
    }
}

TEST(InputTranslator, OneMouseButtonAtATimeIsTheStylus) {
    using enum PointerEvent::Action;
    std::vector<PointerEvent::Action> actions;
    // The first button down owns the stylus until its release. The middle button gives nothing,
    // and the right one gives nothing while the left is held. A press with two clicks is a
    // `SecondPress`, and the right button by itself a `HoldPress`.
    for (const InputEvent& event : translate({
             button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE),
             button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
             button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
             button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT),
             button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
             button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2),
             button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2),
             button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
         })) {
        // Throws if the translator returns anything but a pointer event, which fails the test.
        actions.push_back(std::get<PointerEvent>(event).action);
    }
    EXPECT_EQ(actions, (std::vector{Press, Release, SecondPress, Release, HoldPress}));
}

}  // namespace
}  // namespace platform
