#pragma once

#include <string>
#include <tuple>

namespace vestor {

/// What tells one decoded picture from another.
struct PictureKey {
    /// A zip archive that holds the picture, or a file beside it.
    std::u16string source_path;
    /// Without an extension.
    std::u16string name;
    int scale = 1;

    friend bool operator<(const PictureKey& a, const PictureKey& b) {
        return std::tie(a.scale, a.source_path, a.name) < std::tie(b.scale, b.source_path, b.name);
    }
};

}  // namespace vestor
