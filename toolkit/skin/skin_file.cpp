#include "toolkit/skin/skin_file.h"

#include <algorithm>
#include <limits>

#include "foundation/kerno/zip_file.h"
#include "foundation/os/file.h"
#include "foundation/os/log.h"
#include "foundation/os/path.h"

namespace vestor {
namespace {

bool open_skin_entry(kerno::ZipFile& archive) {
    std::u16string name;
    do {
        archive.next_entry(name);
    } while (!name.empty() && !os::path_equal(os::path_extension(name), u"skin"));
    return !name.empty();
}

SkinData read_skin(std::u16string_view path, int limit) {
    kerno::ZipFile archive(path);
    const bool archived = open_skin_entry(archive);
    std::optional<SkinData> data;
    if (archived) {
        data = read_skin_bytes(archive, limit);
    } else {
        os::File file(path, os::File::Mode::Read);
        data = read_skin_bytes(file, limit);
    }
    if (!data) {
        os::log() << "Error: skin [" << path << "] failed to load"
                  << (archived ? " from archive\n" : "\n");
        return {};
    }
    return std::move(*data);
}

}  // namespace

std::optional<SkinData> read_skin_bytes(kerno::ResourceReader& reader, int limit) {
    const int size = std::clamp(reader.size(), 0, limit);
    std::vector<std::uint8_t> bytes(size);
    if (size > 0 && reader.read(bytes.data(), size) != size) {
        return std::nullopt;
    }
    return SkinData(std::move(bytes));
}

SkinData read_skin_data(std::u16string_view path) {
    return read_skin(path, std::numeric_limits<int>::max());
}

std::optional<SkinHeader> read_skin_header(std::u16string_view path) {
    return parse_skin_header(read_skin(path, SkinHeader::size));
}

}  // namespace vestor
