#pragma once

#include <optional>
#include <string_view>

#include "foundation/kerno/streams.h"
#include "toolkit/skin/skin_data.h"
#include "toolkit/skin/skin_header.h"

// The skin of a file is the first stored "*.skin" entry if the file is an archive that has one, and
// otherwise the file itself.
namespace vestor {

/// All that `reader` holds, up to `limit` bytes. Nothing when it gives fewer than it promised.
std::optional<SkinData> read_skin_bytes(kerno::ResourceReader& reader, int limit);

/// Empty when the file is missing or is read short.
SkinData read_skin_data(std::u16string_view path);

/// Reads no more than the header.
std::optional<SkinHeader> read_skin_header(std::u16string_view path);

}  // namespace vestor
