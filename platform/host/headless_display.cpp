/*
 * Keeps the last screen shown, counts frames and hands out queued input in order. The mutex guards
 * only the wake flag, so `wake` may come from another thread, but the other members may not be
 * shared so.
 */
#include "platform/host/headless_display.h"

#include <utility>

namespace platform {

bool HeadlessDisplay::sleep_until_woken(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The condition lets an earlier wake end the sleep at once, and a spurious one not at all.
    wake_up_.wait_for(lock, limit, [this] { return is_woken_; });
    return std::exchange(is_woken_, false);
}

void HeadlessDisplay::show(const Surface& screen, const RECT& /*changed*/) {
    screen_ = &screen;
    ++frame_count_;
}

std::optional<InputEvent> HeadlessDisplay::take_input() {
    if (input_.empty()) {
        return std::nullopt;
    }
    InputEvent event = std::move(input_.front());
    input_.pop_front();
    return event;
}

void HeadlessDisplay::wait(Timeout timeout) {
    // The lock is free again before `idle_` runs, so that may call `sleep_until_woken`.
    if (!take_wake_up()) {
        idle_(timeout);
    }
}

void HeadlessDisplay::wake() {
    const std::scoped_lock lock(mutex_);
    is_woken_ = true;
    wake_up_.notify_one();
}

std::optional<std::u16string> HeadlessDisplay::clipboard_text() {
    return clipboard_.empty() ? std::nullopt : std::optional(clipboard_);
}

bool HeadlessDisplay::take_wake_up() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(is_woken_, false);
}

}  // namespace platform
