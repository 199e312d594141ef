#include "fuzz/support/target.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "foundation/os/fatal_error.h"
#include "platform/kernel/utf.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // A test device asks for this as it ends, so it has to be made before any static one.
    testing::UnitTest::GetInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::run({reinterpret_cast<const char*>(data), size});
    return 0;
}

void fuzz::require(bool holds, std::string_view claim) {
    if (!holds) {
        std::cerr << "It is not true that " << claim << '\n';
        std::abort();
    }
}

// The real one ends the process so quietly that libFuzzer would not keep the input.
void os::fatal_error(std::u16string_view where, std::u16string_view what) {
    std::cerr << "Fatal error in " << platform::to_utf8(where) << ": " << platform::to_utf8(what)
              << '\n';
    std::abort();
}
