#pragma once

#include <functional>
#include <thread>

namespace platform {

/// From now on SIGHUP, SIGINT and SIGTERM no longer end the process, but wait for a
/// `TerminationListener`. A closed terminal and the end of a session send SIGHUP; where it was
/// ignored when the program started, it stays so.
void catch_termination_signals();

/// Hears of each caught signal, also of those from before it was made. One at a time.
class TerminationListener {
public:
    /// `on_signal` is called on a thread of the listener's own.
    explicit TerminationListener(std::function<void()> on_signal);
    ~TerminationListener();

private:
    std::jthread thread_;
};

}  // namespace platform
