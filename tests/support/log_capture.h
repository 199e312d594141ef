#pragma once

#include <functional>
#include <string>

namespace test {

/// Turns the log on while `action` runs, and gives what was logged as UTF-8. Needs a device.
std::string log_of(const std::function<void()>& action);

}  // namespace test
