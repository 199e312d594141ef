#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace skin_compiler {

struct Location {
    std::filesystem::path file;
    int line = 1;
};

/// A mistake in a skin's source. It reads "file:line: what is wrong".
class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, const std::string& message)
        : std::runtime_error(where.file.string() + ":" + std::to_string(where.line) + ": " +
                             message) {}
};

}  // namespace skin_compiler
