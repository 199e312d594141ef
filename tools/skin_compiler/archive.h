#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skin_compiler {

struct NamedFile {
    std::string name;
    std::string bytes;
};

/// A zip archive of stored entries. They all bear one date, so equal files give equal bytes.
std::string make_archive(const std::vector<NamedFile>& files);

/// The CRC-32 that zip archives use.
std::uint32_t checksum(std::string_view bytes);

}  // namespace skin_compiler
