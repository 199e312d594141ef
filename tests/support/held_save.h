#pragma once

#include <filesystem>
#include <string>

#include "tests/support/child_process.h"

namespace test {

/// A save of a file in a second process, held when only its rename is left, with its draft beside
/// the file, until it is let go or killed. Make it before any device or thread, as a
/// `ChildProcess`.
class HeldSave {
public:
    HeldSave(const std::filesystem::path& file, const std::string& bytes);

    /// Whether the save then succeeded.
    bool let_go();
    /// Leaves the draft behind, as a kill or a power cut would.
    void kill() { saving_.kill(); }

private:
    ChildProcess saving_;
};

}  // namespace test
