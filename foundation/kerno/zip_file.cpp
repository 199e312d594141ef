/*
 * Presents the uncompressed entries of a zip archive as streams over one shared archive file.
 * Headers are scanned lazily: `has_entry` reads one more only when the index reaches the end of
 * `entries_`, and both `next_entry` and `find` go through it. `open_entry` then sets the window of
 * offset and size within which `read` and `skip` move. Scanning and reading share the archive's
 * position, so a scan must put it back.
 */
#include "foundation/kerno/zip_file.h"

#include <algorithm>
#include <utility>

#include "foundation/kerno/code_page.h"
#include "foundation/os/path.h"

namespace kerno {
namespace {

constexpr std::uint32_t local_header_signature = 0x04034b50;
// Version, flags, method, time, date and checksum.
constexpr int bytes_from_signature_to_sizes = 14;

template <class Number>
Number read_little_endian(StreamReader& reader) {
    std::uint8_t bytes[sizeof(Number)];
    // A short read gives 0, so at the end of the archive the signature does not match and the scan
    // ends.
    if (reader.read(bytes, sizeof bytes) != sizeof bytes) {
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < sizeof bytes; ++index) {
        value |= std::uint32_t{bytes[index]} << (8 * index);
    }
    return static_cast<Number>(value);
}

}  // namespace

ZipFile::ZipFile(std::u16string_view path) : archive_(path, os::File::Mode::Read) {}

void ZipFile::next_entry(std::u16string& name) {
    name.clear();
    if (has_entry(next_)) {
        name = entries_[next_].name;
        open_entry(next_);
    }
}

bool ZipFile::find(std::u16string_view name) {
    const std::u16string wanted = os::path_normalized(name);
    // Searches from the first entry, whichever is current. An unnamed entry ends the search; on
    // failure the stream stays on the entry it had.
    for (next_ = 0; has_entry(next_) && !entries_[next_].name.empty(); ++next_) {
        if (entries_[next_].normalized_name == wanted) {
            open_entry(next_);
            return true;
        }
    }
    return false;
}

int ZipFile::read(void* buffer, int count) {
    // After a seek past the end the rest is negative, and nothing is read.
    const int moved = archive_.read(buffer, std::max(0, at_most_the_rest(count)));
    position_ += moved;
    return moved;
}

int ZipFile::skip(int distance) {
    const int moved = archive_.skip(at_most_the_rest(distance));
    position_ += moved;
    return moved;
}

bool ZipFile::seek(int position) {
    position_ = position;
    const std::int64_t offset = std::int64_t{data_offset_} + position;
    return std::in_range<int>(offset) && archive_.seek(static_cast<int>(offset));
}

int ZipFile::write(const void* /*buffer*/, int /*count*/) { return 0; }

std::uint32_t ZipFile::read_u32() { return read_little_endian<std::uint32_t>(archive_); }
std::uint16_t ZipFile::read_u16() { return read_little_endian<std::uint16_t>(archive_); }

bool ZipFile::has_entry(std::size_t index) {
    if (index == entries_.size() && !scan_ended_) {
        scan_ended_ = !scan_header();
        // The scan moved the archive to another header; this returns it to the current entry.
        seek(position_);
    }
    return index < entries_.size();
}

bool ZipFile::scan_header() {
    // The next header follows the last entry's data: an offset of 40 and a size of 100 lead to
    // 140.
    archive_.seek(entries_.empty() ? 0 : entries_.back().data_offset + entries_.back().size);
    if (read_u32() != local_header_signature ||
        archive_.skip(bytes_from_signature_to_sizes) != bytes_from_signature_to_sizes) {
        return false;
    }
    const std::uint32_t compressed_size = read_u32();
    const std::uint32_t size = read_u32();
    const int name_length = read_u16();
    const int extra_length = read_u16();

    std::string narrow_name(name_length, '\0');
    if (archive_.read(narrow_name.data(), name_length) != name_length) {
        return false;
    }
    const std::int64_t offset = std::int64_t{archive_.position()} + extra_length;
    // Summed in 64 bits, because a size near 4 GiB would wrap in 32 and could pass. The casts
    // below and the sum for the next header rely on this check.
    if (compressed_size != size || offset + size > archive_.size()) {
        return false;
    }

    Entry entry{.data_offset = static_cast<int>(offset), .size = static_cast<int>(size)};
    narrow_to_wide(std::string_view(narrow_name).substr(0, narrow_name.find('\0')), entry.name);
    entry.normalized_name = os::path_normalized(entry.name);
    entries_.push_back(std::move(entry));
    return true;
}

void ZipFile::open_entry(std::size_t index) {
    data_offset_ = entries_[index].data_offset;
    size_ = entries_[index].size;
    next_ = index + 1;
    seek(0);
}

int ZipFile::at_most_the_rest(int count) const {
    return static_cast<int>(std::min<std::int64_t>(count, std::int64_t{size_} - position_));
}

}  // namespace kerno
