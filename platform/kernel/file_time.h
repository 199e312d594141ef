#pragma once

#include <ctime>

#include "platform/api/files.h"

namespace platform {

/// The same moment in 100-nanosecond ticks since 1 January 1601, UTC, as the device counts time.
FILETIME to_file_time(const std::timespec& time);

}  // namespace platform
