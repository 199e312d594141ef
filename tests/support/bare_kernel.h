#pragma once

#include "platform/kernel/kernel.h"
#include "tests/support/temporary_directory.h"

namespace test {

/// A device that has storage and a registry, but no windows.
struct BareKernel {
    /// Holds "home" and "shipped".
    TemporaryDirectory desktop;
    platform::ManualClock clock;
    platform::Kernel kernel{{}, desktop.path() / "home", desktop.path() / "shipped", clock};
};

}  // namespace test
