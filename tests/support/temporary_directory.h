#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// A new, empty folder that is deleted with all that it holds.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return path_; }

    /// Both take a path below the folder. Writing creates the folders; a missing file reads empty.
    void write_file(const std::filesystem::path& file, std::string_view bytes) const;
    std::string read_file(const std::filesystem::path& file) const;

private:
    std::filesystem::path path_;
};

}  // namespace test
