#pragma once

#include <ctime>

#include "platform/api/files.h"

namespace platform {

FILETIME to_file_time(const std::timespec& time);

}  // namespace platform
