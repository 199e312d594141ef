/*
 * Writes a surface to a PNG file through cairo, whose status tells whether that worked.
 */
#include "platform/host/screenshot.h"

#include "platform/graphics/cairo_support.h"

namespace platform {

bool save_png(Surface picture, const std::filesystem::path& file) {
    const UniqueCairo cairo = paint_on(picture);
    return cairo_surface_write_to_png(cairo_get_target(cairo.get()), file.c_str()) ==
           CAIRO_STATUS_SUCCESS;
}

}  // namespace platform
