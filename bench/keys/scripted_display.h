#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "platform/host/desktop/sdl_display.h"

namespace bench {

/// The real window, with input from a script. Each event of the script is given only when the
/// program has shown its answer to the one before.
class ScriptedDisplay final : public platform::Display {
public:
    /// `start` is called inside the program's first wait, when its first frame shows.
    explicit ScriptedDisplay(std::function<void()> start) : start_(std::move(start)) {}

    /// Runs the program until it has answered the last event.
    void play(std::deque<platform::InputEvent> script);
    void close() { input_ = platform::CloseEvent{.forced = true}; }

    int frame_count() const { return frame_count_; }

    void show(const platform::Surface& screen, const RECT& changed) override;
    std::optional<platform::InputEvent> take_input() override;
    void wait(platform::Timeout timeout) override;

    void wake() override {}
    std::optional<std::u16string> clipboard_text() override { return std::nullopt; }
    void set_clipboard_text(std::u16string_view /*text*/) override {}
    void set_cursor(CursorId cursor) override { window_.set_cursor(cursor); }
    void raise() override {}

private:
    platform::SdlDisplay window_{{}};
    std::function<void()> start_;
    std::deque<platform::InputEvent> script_;
    std::optional<platform::InputEvent> input_;
    bool is_played_ = false;
    int frame_count_ = 0;
};

}  // namespace bench
