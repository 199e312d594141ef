#include <iostream>

#include "tools/skin_compiler/files.h"
#include "tools/skin_compiler/image.h"

// Renders the icon as the BMP file that the desktop's window loads without an SVG library.
int main(int argc, char** argv) try {
    using namespace skin_compiler;
    if (argc != 3) {
        throw std::runtime_error("usage: dexaro-iconc ICON.svg ICON.bmp");
    }
    write_file(argv[2], color_and_alpha_bmp(render_svg(require_file(argv[1]), std::nullopt, 1)));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
