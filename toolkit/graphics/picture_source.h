#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "foundation/kerno/zip_file.h"
#include "platform/api/gdi.h"

namespace vestor {

/// Where pictures are looked for: the stored entries of an archive, then the files beside it.
class PictureSource {
public:
    /// All who hold the source of a path at the same time share it. Hold it while loading many
    /// pictures, and the archive is opened and scanned only once.
    static std::shared_ptr<PictureSource> open(std::u16string_view path);

    explicit PictureSource(std::u16string_view path);

    /// Tries the entries `name`.gif and .bmp, then the files .png, .bmp, .gif and .jpg. An entry
    /// that does not decode ends the search, as does a PNG file that cannot be read. Null when the
    /// search gave nothing.
    UniqueBitmap load_image(const std::u16string& name, int bit_depth);

private:
    bool may_have_file(const std::u16string& name);

    kerno::ZipFile archive_;
    std::u16string folder_;
    /// The folder's files as normalised paths without extension, listed when first needed.
    std::optional<std::set<std::u16string>> files_;
};

}  // namespace vestor
