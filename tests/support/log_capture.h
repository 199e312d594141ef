#pragma once

#include <functional>
#include <string>

// All of these need a device.
namespace test {

/// Sets the registry's switch and lets the log see it.
void turn_log(bool on);

/// What the log file holds, as UTF-8.
std::string logged_text();

/// Turns the log on while `action` runs, and gives what was logged.
std::string log_of(const std::function<void()>& action);

}  // namespace test
