#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <optional>
#include <set>

#include "platform/windows/message_filter.h"

namespace platform {

class Display;

/// What has been posted to the UI thread: the only part of the window system that other threads
/// touch. They reach it through the static members, which are safe while the device comes and goes.
class Mailbox {
public:
    using Task = std::function<void()>;

    explicit Mailbox(Display& display);
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;
    ~Mailbox();

    /// False without a device, and for a window without an open address.
    static bool post(const MSG& message);
    static bool post(Task task);

    void open_address(HWND window);
    /// Drops the window's messages too.
    void close_address(HWND window);

    std::optional<MSG> take(const MessageFilter& filter);
    /// Sleeps until there is one, deaf to the display.
    MSG await(const MessageFilter& filter);
    /// Empty when there is none.
    Task take_task();

private:
    Display& display_;
    std::set<HWND> addresses_;
    std::deque<MSG> messages_;
    std::deque<Task> tasks_;
    std::condition_variable arrival_;
};

}  // namespace platform
