#pragma once

#include <memory>

#include <pango/pangocairo.h>

#include "platform/graphics/surface.h"

namespace platform {

template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

using UniqueCairo = std::unique_ptr<cairo_t, ReleaseWith<cairo_destroy>>;
using UniqueLayout = std::unique_ptr<PangoLayout, ReleaseWith<g_object_unref>>;
using UniqueFontDescription =
    std::unique_ptr<PangoFontDescription, ReleaseWith<pango_font_description_free>>;

/// Paints on `surface`, which must outlive it. With `CAIRO_FORMAT_ARGB32` the surface's alpha
/// counts, and its colours are premultiplied.
UniqueCairo paint_on(Surface& surface, cairo_format_t format = CAIRO_FORMAT_RGB24);

}  // namespace platform
