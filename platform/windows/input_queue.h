#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/windows/input_event.h"
#include "platform/windows/message_filter.h"

namespace platform {

struct WindowSystem;

/// The display's events, in their order. Each gets its window only when its turn comes, so that
/// what is typed ahead goes to the screen that the keys before it have opened.
class InputQueue {
public:
    explicit InputQueue(WindowSystem& system) : system_(system) {}

    /// Handles one event. False when there was none, or when the last one's message is in the way.
    bool advance();
    /// The message that `advance` has made, if the filter admits it.
    std::optional<MSG> take(const MessageFilter& filter) { return take_first(ready_, filter); }
    void drop_messages(HWND window);

    /// All events that have not been handled.
    const std::deque<InputEvent>& waiting();

private:
    void handle(const KeyEvent& event);
    void handle(const TextEvent& event);
    void handle(const CompositionEvent& event);
    void handle(const PointerEvent& event);
    void handle(const FocusLostEvent& event);
    void handle(const CloseEvent& event);

    void deliver(const std::optional<MSG>& message);
    void put_back(const std::vector<InputEvent>& events);

    WindowSystem& system_;
    std::deque<InputEvent> events_;
    std::deque<MSG> ready_;
};

}  // namespace platform
