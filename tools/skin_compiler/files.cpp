/*
 * Reads and writes whole files as bytes, in binary mode so that no line ends are changed.
 */
#include "tools/skin_compiler/files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace skin_compiler {

std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // On some systems a folder can be opened as a stream, so a successful open is not enough.
    if (!file || !std::filesystem::is_regular_file(path)) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string require_file(const std::filesystem::path& path) {
    if (std::optional<std::string> bytes = read_file(path)) {
        return *bytes;
    }
    throw std::runtime_error("cannot read " + path.string());
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
    // A bare file name has an empty parent, which can't be created; the absolute path gives it
    // one.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a late failure, such as a full disk, to light while it can still be
    // reported.
    if (!(file << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace skin_compiler
