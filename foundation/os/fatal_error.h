#pragma once

#include <string_view>

namespace os {

/// Reports a broken invariant in the log, on standard error and, unless called on a worker, in a
/// message box. Then ends the process with exit code 1. No destructor runs.
[[noreturn]] void fatal_error(std::u16string_view where, std::u16string_view what);

}  // namespace os
