#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/skin_compiler/archive.h"
#include "tools/skin_compiler/image.h"

namespace skin_compiler {

/// The pictures of a skin, each kept once however often it is used, and the files they become.
///
/// A picture's name is ASCII and ends in a checksum of what it was made from. So skins can share a
/// folder, and a program that loads a rebuilt skin never takes a cached picture for the new one.
class PictureSet {
public:
    struct Entry {
        std::string name;
        int width = 0;
        int height = 0;
    };

    /// Each gives the picture's index, or throws ImageError.
    std::size_t add_solid(Color color, Point size);
    std::size_t add_svg(std::string_view title, std::string_view svg, std::optional<Point> size);
    std::size_t add_png(std::string_view title, std::string_view png,
                        const std::optional<std::string>& png_at_scale_2);

    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<NamedFile>& files() const { return files_; }

private:
    /// `draw` gives the picture at scale 1 and, if there is one, at scale 2.
    std::size_t add(std::string_view title, std::string_view source,
                    const std::function<std::vector<Image>()>& draw);
    void add_files(const std::string& name, const Image& image);

    std::vector<Entry> entries_;
    std::vector<NamedFile> files_;
};

}  // namespace skin_compiler
