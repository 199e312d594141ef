/*
 * Turns the display's events into window messages, one event at a time. `waiting` drains the
 * display into `events_`, `advance` takes the oldest, and a `handle` overload makes a message for
 * `ready_`, puts replacement events back at the front, or deals with a close request. Nothing more
 * is handled while `ready_` holds a message, so the next event meets the focus and grabs that this
 * message has left behind.
 */
#include "platform/windows/input_queue.h"

#include <utility>

#include "platform/windows/input_grab.h"
#include "platform/windows/window_system.h"

namespace platform {
namespace {

/// The topmost visible window that has no owner, even while a modal form disables it.
HWND main_window(const WindowTree& tree) {
    for (const HWND window : tree.program_windows()) {
        if (tree.is_visible(window) && GetParent(window) == HWND{}) {
            return window;
        }
    }
    return {};
}

}  // namespace

bool InputQueue::advance() {
    if (!ready_.empty()) {
        return false;
    }
    // A release owed to the current holder goes ahead of newer events and counts as this call's
    // event.
    if (const std::optional<MSG> release = system_.keyboard.take_owed_release()) {
        deliver(release);
        return true;
    }
    if (waiting().empty()) {
        return false;
    }
    // Taken off the queue before it is handled, because the handler may insert at the front or run
    // a nested loop that calls `advance` again.
    const InputEvent event = std::move(events_.front());
    events_.pop_front();
    std::visit([this](const auto& alternative) { handle(alternative); }, event);
    return true;
}

void InputQueue::drop_messages(HWND window) {
    std::erase_if(ready_, [&](const MSG& message) { return message.hwnd == window; });
}

const std::deque<InputEvent>& InputQueue::waiting() {
    while (std::optional<InputEvent> event = system_.display.take_input()) {
        events_.push_back(std::move(*event));
    }
    return events_;
}

void InputQueue::handle(const KeyEvent& event) { deliver(system_.keyboard.message_for(event)); }

void InputQueue::handle(const TextEvent& event) { put_back(system_.keyboard.spell(event)); }

void InputQueue::handle(const CompositionEvent& event) {
    deliver(system_.keyboard.message_for(event));
}

void InputQueue::handle(const PointerEvent& event) { deliver(system_.pointer.message_for(event)); }

void InputQueue::handle(const FocusLostEvent& /*event*/) {
    put_back(system_.keyboard.release_all());
}

// Closes one screen. The request comes round again once that screen's loop has been left.
void InputQueue::handle(const CloseEvent& event) {
    // With two grabs open, the inner one is asked first. If it ends, the event returns to the
    // front and next reaches the outer grab, then the main window. If it refuses, the event is not
    // put back and closing stops there.
    if (InputGrab* const grab = system_.grabs.innermost()) {
        if (event.forced) {
            grab->end();
        } else if (!grab->has_ended()) {
            SendMessageW(grab->window(), WM_CLOSE, 0, 0);
        }
        if (grab->has_ended()) {
            put_back({event});
        }
    } else if (const HWND window = main_window(system_.tree); window != HWND{}) {
        deliver(MSG{window, WM_CLOSE});
    } else {
        PostQuitMessage(0);
    }
}

void InputQueue::deliver(const std::optional<MSG>& message) {
    if (message) {
        ready_.push_back(*message);
    }
}

void InputQueue::put_back(const std::vector<InputEvent>& events) {
    // Inserted in front and in order, so that the parts of a split text stay ahead of whatever was
    // typed after it.
    events_.insert(events_.begin(), events.begin(), events.end());
}

}  // namespace platform
