#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/windows/display.h"

namespace platform {

/// A display without a desktop: its owner supplies the input, reads the screen and decides what
/// happens while the program waits.
class HeadlessDisplay final : public Display {
public:
    /// `idle` is called in place of sleeping, and may return early.
    explicit HeadlessDisplay(std::function<void(Timeout)> idle) : idle_(std::move(idle)) {}

    void send(InputEvent event) { input_.push_back(std::move(event)); }
    /// Really sleeps until `wake` has been called, at most for `limit`. False if it has not.
    bool sleep_until_woken(std::chrono::milliseconds limit);

    /// Null before the first frame.
    const Surface* screen() const { return screen_; }
    int frame_count() const { return frame_count_; }

    void show(const Surface& screen, const RECT& changed) override;
    std::optional<InputEvent> take_input() override;
    void wait(Timeout timeout) override;
    void wake() override;
    std::optional<std::u16string> clipboard_text() override;
    void set_clipboard_text(std::u16string_view text) override { clipboard_ = text; }
    void set_cursor(CursorId /*cursor*/) override {}
    void raise() override {}

private:
    bool take_wake_up();

    std::function<void(Timeout)> idle_;
    std::deque<InputEvent> input_;
    const Surface* screen_ = nullptr;
    int frame_count_ = 0;
    std::u16string clipboard_;

    std::mutex mutex_;
    std::condition_variable wake_up_;
    bool is_woken_ = false;
};

}  // namespace platform
