/*
 * Makes key messages for the focused window and sees that a key's release goes to the holder that
 * saw it pressed. `press` notes the holder in `held_`; `release` sends the key-up if that holder
 * still has the input, and otherwise stores it in `owed_` for `take_owed_release`. Characters
 * travel in the `lParam` of `WM_KEYDOWN` until `TranslateMessage` posts them as `WM_CHAR`.
 * Composed text waits in `composition_` until `ImmGetCompositionStringW` reads it.
 */
#include "platform/windows/keyboard.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/windows/shell_hooks.h"
#include "platform/windows/window_system.h"

namespace platform {
namespace {

// These four keys have virtual key codes equal to their control characters, such as 13 for Return,
// so the code serves as the character whatever the event carries.
char16_t character_of(const KeyEvent& event) {
    const bool is_control_character = event.key == VK_BACK || event.key == VK_TAB ||
                                      event.key == VK_RETURN || event.key == VK_ESCAPE;
    return is_control_character ? static_cast<char16_t>(event.key) : event.character;
}

}  // namespace

std::optional<MSG> Keyboard::message_for(const KeyEvent& event) {
    return event.down ? press(event) : release(event.key);
}

std::optional<MSG> Keyboard::message_for(const CompositionEvent& event) {
    composition_ = event.text;
    return if_deliverable({system_.focus.focused(), WM_IME_COMPOSITION, 0, GCS_RESULTSTR});
}

std::optional<MSG> Keyboard::take_owed_release() {
    const GrabStack& grabs = system_.grabs;
    // Releases owed to a grab that is gone are discarded here, which is how the key that closed a
    // grab has its release swallowed.
    std::erase_if(owed_, [&](const OwedRelease& owed) { return !grabs.is_alive(owed.holder); });
    // A release that cannot be delivered is dropped and the next one is tried, so it does not hold
    // up those behind it. Each round erases an entry, so the loop ends.
    for (;;) {
        const auto owed = std::ranges::find(owed_, grabs.holder(), &OwedRelease::holder);
        if (owed == owed_.end()) {
            return std::nullopt;
        }
        const WPARAM key = owed->key;
        owed_.erase(owed);
        if (const std::optional<MSG> message = route(WM_KEYUP, key, 0)) {
            return message;
        }
    }
}

std::vector<InputEvent> Keyboard::spell(const TextEvent& event) const {
    const KeyEvent release{VK_PACKET, false};
    const WindowRef focused = system_.tree.find(system_.focus.focused());
    // A window without an `object` gets the text whole, between one key-down and one key-up. For
    // the others each code unit becomes a pair of its own, so "ab" makes four events.
    if (focused && focused->object == nullptr) {
        return {KeyEvent{VK_PACKET, true}, CompositionEvent{event.text}, release};
    }
    std::vector<InputEvent> events;
    for (const char16_t character : event.text) {
        events.insert(events.end(), {KeyEvent{VK_PACKET, true, character}, release});
    }
    return events;
}

// Only makes the events. The keys leave `held_` when these come round to `release`, which also
// settles who is owed what.
std::vector<InputEvent> Keyboard::release_all() const {
    std::vector<InputEvent> events;
    events.reserve(held_.size());
    for (const auto& [key, holder] : held_) {
        events.emplace_back(KeyEvent{key, false});
    }
    return events;
}

std::optional<MSG> Keyboard::press(const KeyEvent& event) {
    const GrabStack::Holder holder = system_.grabs.holder();
    const auto [held, is_new] = held_.emplace(event.key, holder);
    // `emplace` leaves an existing entry alone, so `held->second` names the holder of the first
    // press. A key still held when a grab opens therefore does not repeat into it.
    if (!is_new && (held->second != holder || !repeats(event.key))) {
        return std::nullopt;
    }
    return route(WM_KEYDOWN, event.key, character_of(event));
}

std::optional<MSG> Keyboard::release(WPARAM key) {
    const auto held = held_.extract(key);
    if (!held) {
        return std::nullopt;
    }
    // If the program, holder 0, sees a key go down that opens grab 1, the release is owed to 0 and
    // waits until grab 1 is gone.
    if (held.mapped() != system_.grabs.holder()) {
        owed_.push_back({key, held.mapped()});
        return std::nullopt;
    }
    return route(WM_KEYUP, key, 0);
}

bool Keyboard::repeats(WPARAM key) const {
    if (key == VK_BACK) {
        // A Smartphone's program takes it for Back; the shell's own screens erase with it.
        return !system_.profile.is_smartphone() || system_.grabs.innermost() != nullptr;
    }
    // These keys act once per press, however long they are held.
    return key != VK_RETURN && key != VK_TBACK && key != VK_TSOFT1 && key != VK_TSOFT2;
}

std::optional<MSG> Keyboard::route(UINT message, WPARAM key, char16_t character) const {
    const MSG to_focus{system_.focus.focused(), message, key, character};
    ShellHooks* const shell = system_.shell;
    // The check comes after the shell's routing, because it must apply to the window that finally
    // gets the message.
    return if_deliverable(shell != nullptr ? shell->route_key(system_.focus.screen(), to_focus)
                                           : to_focus);
}

std::optional<MSG> Keyboard::if_deliverable(const MSG& message) const {
    return system_.tree.is_enabled(message.hwnd) ? std::optional(message) : std::nullopt;
}

}  // namespace platform

using namespace platform;

bool TranslateMessage(const MSG& message) {
    // Here `lParam` holds the character, not the usual repeat count and flags. Zero means that the
    // key produces none, and nothing is posted.
    return message.message == WM_KEYDOWN && message.lParam != 0 &&
           PostMessageW(message.hwnd, WM_CHAR, LOWORD(message.lParam), 0);
}

std::int16_t GetKeyState(WPARAM virtual_key) {
    const bool down = has_windows() && window_system().keyboard.is_down(virtual_key);
    // The smallest 16-bit value has only its top bit set, so callers can test for a negative
    // result or for that bit.
    return down ? std::numeric_limits<std::int16_t>::min() : std::int16_t{0};
}

// A window is its own input context.
HIMC ImmGetContext(HWND window) { return find_window(window) ? static_cast<HIMC>(window) : HIMC{}; }

bool ImmReleaseContext(HWND window, HIMC context) {
    return context != HIMC{} && context == ImmGetContext(window);
}

LONG ImmGetCompositionStringW(HIMC context, DWORD part, void* buffer, DWORD size) {
    if (part != GCS_RESULTSTR || !find_window(static_cast<HWND>(context))) {
        return 0;
    }
    const std::u16string& text = window_system().keyboard.composition();
    // Counts bytes, without a terminating zero: "ab" gives 4. A null buffer asks for the size
    // alone; otherwise at most `size` bytes are copied, and their number is returned.
    std::size_t bytes = text.size() * sizeof(char16_t);
    if (buffer != nullptr) {
        bytes = std::min<std::size_t>(bytes, size);
        std::memcpy(buffer, text.data(), bytes);
    }
    return static_cast<LONG>(bytes);
}
