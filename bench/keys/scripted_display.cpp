/*
 * Gives the program one scripted event each time it has run out of work and waits. `play` stores
 * the script and dispatches until a wait finds it empty; `wait` moves an event to `input_`, and
 * `take_input` hands it over once.
 */
#include "bench/keys/scripted_display.h"

#include "platform/windows/window_manager.h"

namespace bench {

void ScriptedDisplay::play(std::deque<platform::InputEvent> script) {
    script_ = std::move(script);
    is_played_ = false;
    platform::WindowManager::current()->dispatch_until([this] { return is_played_; });
}

void ScriptedDisplay::show(const platform::Surface& screen, const RECT& changed) {
    window_.show(screen, changed);
    ++frame_count_;
}

std::optional<platform::InputEvent> ScriptedDisplay::take_input() {
    window_.take_input();  // The desktop has nothing to say, but asking it is part of the cost.
    return std::exchange(input_, std::nullopt);
}

void ScriptedDisplay::wait(platform::Timeout /*timeout*/) {
    // Cleared before the call, since `start` may call `play`, which waits again.
    if (const auto start = std::exchange(start_, nullptr)) {
        start();
    } else if (script_.empty()) {
        is_played_ = true;
    } else {
        input_ = std::move(script_.front());
        script_.pop_front();
    }
}

}  // namespace bench
