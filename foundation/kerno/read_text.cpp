#include "foundation/kerno/read_text.h"

#include <algorithm>
#include <cstring>

#include "foundation/kerno/code_page.h"

namespace kerno {

bool read_stream_text(ResourceReader& reader, std::string& narrow, std::u16string& wide,
                      int max_bytes) {
    constexpr std::string_view byte_order_mark = "\xFF\xFE";

    const int count = std::max(0, std::min(max_bytes, reader.size() - reader.position()));
    std::string bytes(count, '\0');
    if (reader.read(bytes.data(), count) != count) {
        reader.add_error(u"can't read file");
        return false;
    }
    if (count % 2 != 0 || !bytes.starts_with(byte_order_mark)) {
        narrow += bytes;
        return false;
    }
    const std::string_view units = std::string_view(bytes).substr(byte_order_mark.size());
    wide.resize(units.size() / sizeof(char16_t));
    std::memcpy(wide.data(), units.data(), units.size());
    return true;
}

std::u16string read_wide_text(ResourceReader& reader, int max_bytes) {
    std::string narrow;
    std::u16string wide;
    if (!read_stream_text(reader, narrow, wide, max_bytes)) {
        narrow_to_wide(narrow, wide);
    }
    return wide;
}

std::string read_narrow_text(ResourceReader& reader, int max_bytes) {
    std::string narrow;
    std::u16string wide;
    if (read_stream_text(reader, narrow, wide, max_bytes)) {
        wide_to_narrow(wide, narrow);
    }
    return narrow;
}

}  // namespace kerno
