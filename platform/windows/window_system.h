#pragma once

#include "platform/kernel/clock.h"
#include "platform/kernel/device_profile.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/compositor.h"
#include "platform/windows/display.h"
#include "platform/windows/focus.h"
#include "platform/windows/grab_stack.h"
#include "platform/windows/input_queue.h"
#include "platform/windows/keyboard.h"
#include "platform/windows/mailbox.h"
#include "platform/windows/message_pump.h"
#include "platform/windows/other_instances.h"
#include "platform/windows/pointer.h"
#include "platform/windows/timer_list.h"
#include "platform/windows/window_factory.h"
#include "platform/windows/window_tree.h"

namespace platform {

class ShellHooks;

/// The insides of the `WindowManager`, for this folder only.
struct WindowSystem {
    WindowSystem(const DeviceProfile& device, const Clock& time, Display& screen)
        : profile(device), clock(time), display(screen) {}

    const DeviceProfile profile;
    const Clock& clock;
    Display& display;
    ShellHooks* shell = nullptr;

    WindowTree tree;
    WindowFactory factory{*this};
    Compositor compositor{tree, display, {0, 0, profile.width, profile.height}};
    Focus focus{*this};
    GrabStack grabs;
    Keyboard keyboard{*this};
    Pointer pointer{*this};
    InputQueue input{*this};
    Mailbox mailbox{display};
    TimerList timers{clock};
    MessagePump pump{*this};
    Clipboard clipboard{display};
    OtherInstances other_instances;
};

/// False while no device is up, when the device's calls fail quietly.
bool has_windows();
/// A device must be up, as it is when `find_window` has found one.
WindowSystem& window_system();
/// Null for a null or stale handle, and while no device is up.
WindowRef find_window(HWND window);

}  // namespace platform
