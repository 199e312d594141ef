#pragma once

#include <string_view>

#include "foundation/kerno/zip_file.h"
#include "platform/api/gdi.h"

// The steps of the search for a picture. Each leaves `bitmap` alone when it finds or decodes
// nothing, and returns false when the search must not go on.

namespace vestor {

/// As a bit depth: whatever the screen has.
constexpr int screen_depth = 0;

/// False when the entry is there and the system's decompressor rejects it.
bool decode_zip_image(kerno::ZipFile& archive, std::u16string_view entry_name, int bit_depth,
                      UniqueBitmap& bitmap);

/// Reads an uncompressed BMP entry at its own depth, without the decompressor. Always true.
bool load_zipped_image(kerno::ZipFile& archive, std::u16string_view entry_name,
                       UniqueBitmap& bitmap);

/// False when the file is there and cannot be read whole.
bool decode_png_file(std::u16string_view file_name, std::u16string_view folder,
                     UniqueBitmap& bitmap);

/// A GIF, BMP or JPEG file, or null.
UniqueBitmap decode_image_file(std::u16string_view path, int bit_depth);

}  // namespace vestor
