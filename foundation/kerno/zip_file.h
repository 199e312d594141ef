#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/os/file.h"

namespace kerno {

/// Reads the stored entries of a zip archive, one at a time: the stream is the current entry.
///
/// The scan follows the local headers from the start and ends at the first entry that is compressed
/// or does not lie inside the archive. A file that is missing or is no archive has no entries.
class ZipFile : public ResourceReaderWriterBase {
public:
    explicit ZipFile(std::u16string_view path);

    /// Makes the next entry current. The name is empty when there is none.
    void next_entry(std::u16string& name);
    /// Makes the first entry of that name current; names compare as paths.
    bool find(std::u16string_view name);

    int read(void* buffer, int count) override;
    int skip(int distance) override;
    int size() override { return size_; }
    bool seek(int position) override;
    int position() override { return position_; }
    /// Writes nothing.
    int write(const void* buffer, int count) override;

    /// Where in the archive the current entry's bytes begin.
    int data_offset() const { return data_offset_; }

    /// Little-endian numbers at the archive's own position, 0 when it ends before them.
    std::uint32_t read_u32();
    std::uint16_t read_u16();

private:
    struct Entry {
        std::u16string name;
        std::u16string normalized_name;
        int data_offset = 0;
        int size = 0;
    };

    bool has_entry(std::size_t index);
    bool scan_header();
    void open_entry(std::size_t index);
    int at_most_the_rest(int count) const;

    os::File archive_;
    std::vector<Entry> entries_;  // As far as the scan has come, so that no header is read twice.
    bool scan_ended_ = false;
    std::size_t next_ = 0;
    int data_offset_ = 0;
    int size_ = 0;
    int position_ = 0;
};

}  // namespace kerno
