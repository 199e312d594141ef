/*
 * Collects pictures and the bitmap files they turn into. Each add function packs all that
 * determines the picture into a string of source bytes and passes a function that draws it. add()
 * derives the name from those bytes, and draws only when no entry has that name yet. Callers keep
 * the index, so entries are appended and never moved or removed.
 */
#include "tools/skin_compiler/picture_set.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>

#include "tools/skin_compiler/bytes.h"

namespace skin_compiler {
namespace {

/// A picture node has one byte for the index.
constexpr std::size_t max_pictures = 256;

/// The program reads an archive's names in its narrow code page, and gives `%` and `\` a meaning.
char portable(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0 ? character : '-';
}

// The title is part of the name, so equal contents under two titles make two pictures. A title "ok
// button" gives "ok-button-" and then the checksum in hex.
std::string unique_name(std::string_view title, std::string_view source) {
    std::ostringstream name;
    std::ranges::transform(title, std::ostreambuf_iterator(name), portable);
    name << '-' << std::hex << checksum(source);
    return name.str();
}

}  // namespace

std::size_t PictureSet::add_solid(Color color, Point size) {
    Bytes source;
    source.u8(color.red).u8(color.green).u8(color.blue).u8(color.alpha).u32(size.x).u32(size.y);
    return add("solid", source.str(), [&] {
        return std::vector{Image{size.x, size.y, std::vector(size.x * size.y, color)}};
    });
}

std::size_t PictureSet::add_svg(std::string_view title, std::string_view svg,
                                std::optional<Point> size) {
    Bytes source;
    // A size of 0 by 0 stands for none given, and cannot be mistaken for a size from a skin, which
    // is at least 1. The text already has its variables filled in, so other values give another
    // name.
    source.raw(svg).u32(size ? size->x : 0).u32(size ? size->y : 0);
    return add(title, source.str(), [&] {
        return std::vector{render_svg(svg, size, 1), render_svg(svg, size, 2)};
    });
}

std::size_t PictureSet::add_png(std::string_view title, std::string_view png,
                                const std::optional<std::string>& png_at_scale_2) {
    // Both files count towards the name, so a change to either one renames the picture.
    return add(title, std::string(png) + png_at_scale_2.value_or(""), [&] {
        std::vector images{decode_png(png)};
        if (png_at_scale_2) {
            images.push_back(decode_png(*png_at_scale_2));
            // A picture of 16 by 16 needs exactly 32 by 32 at scale 2.
            if (images[1].width != 2 * images[0].width ||
                images[1].height != 2 * images[0].height) {
                throw ImageError("the picture for scale 2 is not twice as large");
            }
        }
        return images;
    });
}

std::size_t PictureSet::add(std::string_view title, std::string_view source,
                            const std::function<std::vector<Image>()>& draw) {
    const std::string name = unique_name(title, source);
    const std::size_t index = std::ranges::find(entries_, name, &Entry::name) - entries_.begin();
    if (index < entries_.size()) {
        return index;
    }
    // Here the index equals the number of entries, so 0 to 255 can be given out. The check follows
    // the search, so a full set still finds the pictures it has.
    if (index == max_pictures) {
        throw ImageError("a skin holds at most " + std::to_string(max_pictures) + " pictures");
    }
    // Drawing comes before any change to the set, so an ImageError from it leaves no half-added
    // picture.
    const std::vector<Image> images = draw();
    // The size at scale 1 is kept, so crops and borders are measured in its pixels.
    entries_.push_back({name, images[0].width, images[0].height});
    add_files(name, images[0]);
    if (images.size() > 1) {
        add_files(name + "_x2", images[1]);
    }
    return index;
}

void PictureSet::add_files(const std::string& name, const Image& image) {
    files_.push_back({name + ".bmp", color_bmp(image)});
    // Transparency goes into a second file: name.bmp is joined by name_8.bmp, and at scale 2
    // name_x2.bmp by name_x2_8.bmp.
    if (!image.is_opaque()) {
        files_.push_back({name + "_8.bmp", alpha_bmp(image)});
    }
}

}  // namespace skin_compiler
