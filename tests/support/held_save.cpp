/*
 * Holds a file save in a child process just before its rename, by passing `replace_file` a
 * callback that signals the parent and waits for the answer.
 */
#include "tests/support/held_save.h"

#include <stdexcept>

#include "platform/kernel/atomic_file.h"

namespace test {

HeldSave::HeldSave(const std::filesystem::path& file, const std::string& bytes)
    : saving_([&](const ChildProcess::Line& line) {
          const auto held = [&] {
              line.signal();
              // If the parent's end closes instead, the error makes the save give up.
              return line.await_signal() ? std::error_code()
                                         : std::make_error_code(std::errc::operation_canceled);
          };
          return !platform::replace_file(file, bytes, held);
      }) {
    // False means that the child ended without reaching the callback.
    if (!saving_.line().await_signal()) {
        throw std::runtime_error("The save did not get as far as its rename");
    }
}

bool HeldSave::let_go() {
    saving_.line().signal();
    return saving_.succeeded();
}

}  // namespace test
