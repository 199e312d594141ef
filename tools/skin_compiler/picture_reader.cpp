/*
 * Reads one picture value from the tokens and gives back how the picture is to be cut up.
 * read_source() adds the picture to the set first, because the crop and the borders are checked
 * against its size. The optional parts are tried in a fixed order, so a part in the wrong place is
 * left in the stream for the caller. Mistakes in the picture itself arrive as ImageError and leave
 * as SourceError with the place of the value.
 */
#include "tools/skin_compiler/picture_reader.h"

#include "tools/skin_compiler/files.h"
#include "tools/skin_compiler/value_reader.h"

namespace skin_compiler {
namespace {

std::optional<Point> read_size(TokenStream& tokens, ValueReader& values) {
    return tokens.accept("size") ? std::optional(values.point(1, max_image_side)) : std::nullopt;
}

std::size_t add_file(const std::filesystem::path& file, TokenStream& tokens, ValueReader& values,
                     PictureSet& pictures) {
    const std::optional<std::string> bytes = read_file(file);
    if (!bytes) {
        throw ImageError("cannot read the file");
    }
    const std::string title = file.stem().string();
    if (file.extension() == ".svg") {
        // Expressions in braces within the SVG are replaced by values from the present scope, so
        // one file can give many pictures. Errors in them name the SVG and its line.
        return pictures.add_svg(title, values.interpolate(*bytes, {file}),
                                read_size(tokens, values));
    }
    // For button.png this looks for button_x2.png beside it, which may be absent. No size is read
    // here, so one written after a PNG stays in the stream.
    return pictures.add_png(title, *bytes, read_file(file.parent_path() / (title + "_x2.png")));
}

std::size_t read_source(TokenStream& tokens, ValueReader& values, PictureSet& pictures) {
    const Location where = tokens.where();
    std::string name = "solid";
    try {
        if (tokens.accept("solid")) {
            const Color color = values.color();
            // Without a size a single pixel is enough.
            return pictures.add_solid(color, read_size(tokens, values).value_or(Point{1, 1}));
        }
        name = values.string();
        // The path starts from the file where the value is written, which for a template is the
        // template's own file.
        return add_file(where.file.parent_path() / name, tokens, values, pictures);
    } catch (const ImageError& error) {
        throw SourceError(where, "picture '" + name + "': " + error.what());
    }
}

/// One number for all four sides, or left, top, right and bottom.
std::array<Point, 2> read_borders(TokenStream& tokens, ValueReader& values) {
    const int left = values.number(0, max_image_side);
    if (!tokens.accept(",")) {
        return {{{left, left}, {left, left}}};
    }
    const int top = values.number(0, max_image_side);
    tokens.expect(",");
    // The first pair is left and top, the second right and bottom, matching near and far in
    // read_picture().
    return {{{left, top}, values.point(0, max_image_side)}};
}

}  // namespace

PictureUse read_picture(TokenStream& tokens, const Scope& scope, PictureSet& pictures) {
    const Location where = tokens.where();
    ValueReader values(tokens, scope);
    const std::size_t index = read_source(tokens, values, pictures);
    // Refers into the set's vector, so no picture may be added while it is in use.
    const PictureSet::Entry& picture = pictures.entries()[index];

    Point first;
    Point last{picture.width, picture.height};
    if (tokens.accept("crop")) {
        first = values.point(0, max_image_side);
        tokens.expect(",");
        const Point size = values.point(1, max_image_side);
        // The crop gives a size, but a corner is kept: in a picture 32 wide, X 16 and W 16 end at
        // 32 and fit, while X 17 ends at 33 and fails.
        last = {first.x + size.x, first.y + size.y};
    }
    if (last.x > picture.width || last.y > picture.height) {
        throw SourceError(where, "the crop reaches outside the picture");
    }

    const auto [near, far] =
        tokens.accept("border") ? read_borders(tokens, values) : std::array<Point, 2>{};
    const Point inner_first{first.x + near.x, first.y + near.y};
    const Point inner_last{last.x - far.x, last.y - far.y};
    // The borders may meet but not cross. With a width of 10, a border of 5 leaves an empty
    // middle, while 6 puts the inner corners at 6 and 4 and fails.
    if (inner_first.x > inner_last.x || inner_first.y > inner_last.y) {
        throw SourceError(where, "the borders are larger than the picture");
    }
    return {index, {first, inner_first, inner_last, last}, !tokens.accept("tiled")};
}

}  // namespace skin_compiler
