#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/messages.h"
#include "platform/windows/grab_stack.h"
#include "platform/windows/input_event.h"

namespace platform {

struct WindowSystem;

/// Turns key events into messages, and sees to it that a key comes up where it went down.
///
/// A key-down's `lParam` is the character that `TranslateMessage` posts for it.
class Keyboard {
public:
    explicit Keyboard(WindowSystem& system) : system_(system) {}

    /// None for an event that nobody gets.
    std::optional<MSG> message_for(const KeyEvent& event);
    std::optional<MSG> message_for(const CompositionEvent& event);

    /// The release of a key that came up while a grab kept its holder waiting.
    std::optional<MSG> take_owed_release();

    /// The key events that deliver this text. The program's own procedures get it whole, between
    /// the two halves of a meaningless key; all others get a key for each character.
    std::vector<InputEvent> spell(const TextEvent& event) const;
    std::vector<InputEvent> release_all() const;

    bool is_down(WPARAM key) const { return held_.contains(key); }
    const std::u16string& composition() const { return composition_; }

private:
    struct OwedRelease {
        WPARAM key;
        GrabStack::Holder holder;
    };

    std::optional<MSG> press(const KeyEvent& event);
    std::optional<MSG> release(WPARAM key);
    bool repeats(WPARAM key) const;
    std::optional<MSG> route(UINT message, WPARAM key, char16_t character) const;
    std::optional<MSG> if_deliverable(const MSG& message) const;

    WindowSystem& system_;
    /// Who saw each key go down.
    std::map<WPARAM, GrabStack::Holder> held_;
    std::vector<OwedRelease> owed_;
    std::u16string composition_;
};

}  // namespace platform
