/*
 * Keeps a uniquely named folder under the system's temporary path for the life of an object.
 */
#include "tests/support/temporary_directory.h"

#include <cstdlib>
#include <fstream>

#include "platform/kernel/file_descriptor.h"

namespace test {

TemporaryDirectory::TemporaryDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "dexaro-test-XXXXXX";
    // Replaces the six X in place, so the final name is known only after this call.
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::system_error(platform::last_system_error(), name);
    }
    path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryDirectory::write_file(const std::filesystem::path& file,
                                    std::string_view bytes) const {
    std::filesystem::create_directories((path_ / file).parent_path());
    std::ofstream out;
    // Set before opening, so that a failed open throws too; the flush brings out write errors
    // while they can still throw.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(path_ / file, std::ios::binary);
    out << bytes << std::flush;
}

std::string TemporaryDirectory::read_file(const std::filesystem::path& file) const {
    return platform::read_whole_file(path_ / file).value_or("");
}

}  // namespace test
