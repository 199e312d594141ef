#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sys/types.h>

#include "platform/kernel/device_profile.h"
#include "platform/windows/display.h"

namespace platform {

class InputGrab;
class ShellHooks;
struct WindowSystem;

/// The device's windows, message queue and input. One at a time; needs the kernel and the graphics.
class WindowManager {
public:
    WindowManager(const DeviceProfile& profile, Display& display);
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    /// Windows that are left go without a message.
    ~WindowManager();

    /// Null while no device is up.
    static WindowManager* current();

    Display& display();

    /// Null takes the shell away.
    void set_shell(ShellHooks* shell);

    /// The program's top-level windows, hidden ones too, topmost first.
    std::vector<HWND> program_windows() const;
    /// How many windows there are of every kind.
    std::size_t window_count() const;

    /// Set when the latest `WM_COPYDATA` to another process of the home went unanswered, as when
    /// that process is stopped or stuck: its process id, or 0 where none can be given.
    std::optional<pid_t> silent_instance() const;

    /// Null when the program has the input.
    InputGrab* innermost_grab() const;

    /// Translates and dispatches messages until `done`, which is asked before each and whenever the
    /// display wakes. False when `WM_QUIT` came first, which is taken.
    bool dispatch_until(const std::function<bool()>& done);

    /// Runs `task` inside the UI thread's next unfiltered wait for a message, or drops it if the
    /// device goes first. Any thread; false while no device is up.
    static bool run_on_ui_thread(std::function<void()> task);

private:
    std::unique_ptr<WindowSystem> system_;
};

}  // namespace platform
