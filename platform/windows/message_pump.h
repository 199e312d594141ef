#pragma once

#include <functional>
#include <optional>

#include "platform/windows/message_filter.h"

namespace platform {

struct WindowSystem;

/// Decides which message is next, shows the screen when none is, and sleeps.
class MessagePump {
public:
    using Done = std::function<bool()>;

    explicit MessagePump(WindowSystem& system) : system_(system) {}

    /// Sleeps until there is a message, or `done`, which gives none.
    std::optional<MSG> get(const MessageFilter& filter, const Done& done);
    /// Does not sleep.
    std::optional<MSG> peek(const MessageFilter& filter, const Done& done);

    /// Returns the exit code of the `WM_QUIT` that came before `done`, if one did.
    std::optional<int> dispatch_until(const Done& done);

    void post_quit(int exit_code) { exit_code_ = exit_code; }

private:
    std::optional<MSG> take_queued(const MessageFilter& filter);
    /// Does a piece of the work that may yield a message. False when there is none.
    bool advance(const MessageFilter& filter);
    std::optional<MSG> next_paint(const MessageFilter& filter) const;

    WindowSystem& system_;
    std::optional<int> exit_code_;
};

}  // namespace platform
