/*
 * Builds a zip archive in memory, with the files uncompressed. One pass over the files fills the
 * entries and the directory side by side, and the end record, which needs the size of both, is
 * made last.
 */
#include "tools/skin_compiler/archive.h"

#include <zlib.h>

#include "tools/skin_compiler/bytes.h"

namespace skin_compiler {
namespace {

constexpr int version = 10;
constexpr int no_flags = 0;
constexpr int stored = 0;
constexpr int midnight = 0;
constexpr int first_of_january_1980 = 0x21;

/// The part that an entry's own header and its line in the directory have in common.
std::string describe(const NamedFile& file) {
    Bytes out;
    out.u16(version).u16(no_flags).u16(stored).u16(midnight).u16(first_of_january_1980);
    // The size stands twice, as packed and as unpacked, which are equal for a stored entry.
    out.u32(checksum(file.bytes)).u32(file.bytes.size()).u32(file.bytes.size());
    out.u16(file.name.size()).u16(0);
    return out.str();
}

}  // namespace

std::string make_archive(const std::vector<NamedFile>& files) {
    Bytes entries;
    Bytes directory;
    for (const NamedFile& file : files) {
        const std::string description = describe(file);
        const std::string no_comment_or_attributes(10, '\0');
        directory.raw("PK\1\2").u16(version).raw(description).raw(no_comment_or_attributes);
        // The offset is taken before the entry is added. A first file with a name of 5 bytes and
        // 10 bytes of content takes 4 + 26 + 5 + 10, so the second begins at 45.
        directory.u32(entries.size()).raw(file.name);
        entries.raw("PK\3\4").raw(description).raw(file.name).raw(file.bytes);
    }
    Bytes end;
    end.raw("PK\5\6").u16(0).u16(0).u16(files.size()).u16(files.size());
    end.u32(directory.size()).u32(entries.size()).u16(0);
    return entries.str() + directory.str() + end.str();
}

std::uint32_t checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace skin_compiler
