#pragma once

#include <memory>
#include <string_view>

#include "platform/graphics/cairo_support.h"

namespace platform {

/// The process's own: Pango's default map belongs to one thread, and the UI thread need not always
/// be the same one. The first call starts reading the desktop's font list in the background.
PangoFontMap* font_map();

/// All text of the device is laid out here, so that fonts are found, loaded and rasterised once.
class TextEngine {
public:
    TextEngine();

    /// An empty layout with the device's font options, for an untransformed cairo context.
    UniqueLayout new_layout() const;

    PangoContext* context() const { return context_.get(); }

private:
    std::unique_ptr<PangoContext, ReleaseWith<g_object_unref>> context_;
};

/// Names `family`, with the desktop's sans-serif behind it.
UniqueFontDescription describe_font(std::string_view family, int em_pixels, int weight);

}  // namespace platform
