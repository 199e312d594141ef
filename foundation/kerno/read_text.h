#pragma once

#include <string>

#include "foundation/kerno/streams.h"

// The rest of a stream, up to `max_bytes`, as text. It is UTF-16LE when it has an even length and
// begins with the byte-order mark, otherwise narrow. A short read gives no text and adds an error
// to the reader.
namespace kerno {

/// True when the text is in `wide`, false when it was appended to `narrow`.
bool read_stream_text(ResourceReader& reader, std::string& narrow, std::u16string& wide,
                      int max_bytes);

std::u16string read_wide_text(ResourceReader& reader, int max_bytes);
std::string read_narrow_text(ResourceReader& reader, int max_bytes);

}  // namespace kerno
