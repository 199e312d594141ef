/*
 * Picks the next message in a fixed order: posted messages, a pending quit, input, then paint and
 * due timers. While the queues yield nothing, peek runs one task or input step at a time and looks
 * again, since that work may have produced a message. Sleeping is left to get, and dispatch_until
 * feeds what get returns to the window procedures until done holds or a quit arrives.
 */
#include "platform/windows/message_pump.h"

#include <utility>

#include "platform/windows/window_system.h"

namespace platform {

std::optional<MSG> MessagePump::get(const MessageFilter& filter, const Done& done) {
    for (;;) {
        const std::optional<MSG> message = peek(filter, done);
        if (message || done()) {
            return message;
        }
        if (!filter.admits_input() && !filter.admits_any(WM_TIMER, WM_TIMER)) {
            // Only another thread can end this wait, and input must not make it spin.
            return system_.mailbox.await(filter);
        }
        system_.display.wait(system_.timers.time_to_next(filter));
    }
}

std::optional<MSG> MessagePump::peek(const MessageFilter& filter, const Done& done) {
    do {
        if (done()) {
            return std::nullopt;
        }
        if (const std::optional<MSG> message = take_queued(filter)) {
            return message;
        }
    } while (advance(filter));

    if (const std::optional<MSG> paint = next_paint(filter)) {
        return paint;
    }
    if (filter.admits_all()) {
        system_.compositor.present();
    }
    return system_.timers.take_due(filter);
}

std::optional<int> MessagePump::dispatch_until(const Done& done) {
    // The default filter admits input, so get sleeps on the display and asks done again after
    // waking, which the wait in the mailbox would not do.
    while (const std::optional<MSG> message = get({}, done)) {
        if (message->message == WM_QUIT) {
            return static_cast<int>(message->wParam);
        }
        TranslateMessage(*message);
        DispatchMessageW(*message);
    }
    return std::nullopt;
}

std::optional<MSG> MessagePump::take_queued(const MessageFilter& filter) {
    if (const std::optional<MSG> posted = system_.mailbox.take(filter)) {
        return posted;
    }
    // The exchange hands a quit out once. The filter is not consulted; PeekMessageW puts back a
    // quit that its caller did not ask for.
    if (const std::optional<int> exit_code = std::exchange(exit_code_, std::nullopt)) {
        return MSG{{}, WM_QUIT, static_cast<WPARAM>(*exit_code)};
    }
    return system_.input.take(filter);
}

bool MessagePump::advance(const MessageFilter& filter) {
    if (filter.admits_all()) {
        if (const Mailbox::Task task = system_.mailbox.take_task()) {
            task();
            return true;
        }
    }
    return filter.admits_input() && system_.input.advance();
}

// The invalid area is left as it is, so the same window can be found again until BeginPaint or
// DefWindowProcW empties it.
std::optional<MSG> MessagePump::next_paint(const MessageFilter& filter) const {
    for (const auto& [handle, window] : system_.tree.all()) {
        if (!is_empty(window->invalid) && filter.admits(handle, WM_PAINT) &&
            system_.tree.is_visible(handle)) {
            return MSG{handle, WM_PAINT};
        }
    }
    return std::nullopt;
}

}  // namespace platform
