#include "platform/graphics/cairo_support.h"

namespace platform {

UniqueCairo paint_on(Surface& surface, cairo_format_t format) {
    const std::unique_ptr<cairo_surface_t, ReleaseWith<cairo_surface_destroy>> image(
        cairo_image_surface_create_for_data(reinterpret_cast<BYTE*>(surface.pixels().data()),
                                            format, surface.width(), surface.height(),
                                            surface.stride()));
    return UniqueCairo(cairo_create(image.get()));
}

}  // namespace platform
