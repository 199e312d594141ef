#pragma once

#include <span>
#include <string>
#include <variant>

#include "platform/host/device.h"

namespace platform {

/// What to say in place of starting: on standard output when `status` is 0, else on standard error.
struct Farewell {
    int status = 0;
    std::string text;
};

/// `arguments` begins with the program's name. The paths come out absolute; `shipped` stays empty.
std::variant<DeviceSetup, Farewell> parse_options(std::span<const char* const> arguments);

/// The one line in which a failure to start is reported.
std::string error_line(std::string message);

}  // namespace platform
