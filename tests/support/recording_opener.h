#pragma once

#include <string>
#include <vector>

#include "tests/support/temporary_directory.h"

namespace test {

/// For as long as it lives, the only `xdg-open` on the PATH is one that notes its arguments.
class RecordingOpener {
public:
    enum class Desktop { Opens, Refuses, HasNoOpener };

    explicit RecordingOpener(Desktop desktop = Desktop::Opens);
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;
    ~RecordingOpener();

    /// The arguments of every start so far, in the order of the starts. Waits until this process
    /// has no child left, not even a zombie.
    std::vector<std::string> opened() const;

private:
    TemporaryDirectory folder_;
    std::string old_path_;
};

}  // namespace test
