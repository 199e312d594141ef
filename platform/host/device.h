#pragma once

#include <filesystem>
#include <optional>

#include <sys/types.h>

#include "platform/graphics/graphics.h"
#include "platform/kernel/kernel.h"
#include "platform/services/services.h"
#include "platform/shell/shell.h"
#include "platform/windows/window_manager.h"

namespace platform {

struct DeviceSetup {
    DeviceProfile profile;
    std::filesystem::path home;
    /// The folder seen beneath the program's folder, or empty.
    std::filesystem::path shipped;
    std::filesystem::path contacts;
};

/// The whole handset: while it lives, the calls of `platform/api` work. One at a time.
class Device {
public:
    /// The clock and the display must outlive it. Throws if the home cannot be created.
    Device(const DeviceSetup& setup, const Clock& clock, Display& display)
        : kernel_(setup.profile, setup.home, setup.shipped, clock),
          graphics_(setup.profile),
          windows_(setup.profile, display),
          services_(setup.contacts) {}

    /// See `WindowManager::silent_instance`.
    std::optional<pid_t> silent_instance() const { return windows_.silent_instance(); }

private:
    Kernel kernel_;
    Graphics graphics_;
    WindowManager windows_;
    Shell shell_;
    Services services_;
};

}  // namespace platform
