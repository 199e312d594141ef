#pragma once

#include <gmock/gmock.h>

#include "tests/support/temporary_directory.h"

/// Expects `statement` to end the process with a fatal report that contains `text`.
///
/// The statement runs in a new process, which repeats the test up to here first.
#define EXPECT_FATAL(statement, text)                                  \
    do {                                                               \
        const ::test::FatalTestScope fatal_test_scope;                 \
        EXPECT_EXIT(                                                   \
            {                                                          \
                statement;                                             \
                ::test::FatalTestScope::dismiss_report();              \
            },                                                         \
            ::testing::ExitedWithCode(1), ::testing::HasSubstr(text)); \
    } while (false)

namespace test {

/// Prepares for a process that will die, and clears away the temporary files that it leaves.
class FatalTestScope {
public:
    FatalTestScope();
    ~FatalTestScope();

    /// Closes the message box in which the program's thread may be waiting.
    static void dismiss_report();

private:
    TemporaryDirectory leftovers_;
};

}  // namespace test
