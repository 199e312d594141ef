#pragma once

#include <string_view>

namespace fuzz {

/// Each target defines this: gives the input to the reader under test, and checks what came of it.
/// Reaching `os::fatal_error` is a finding too.
void run(std::string_view input);

/// Ends the process with a finding unless the claim holds.
void require(bool holds, std::string_view claim);

}  // namespace fuzz
