/*
 * Prepares Pango for the text code: one font map serves the process, and a context made from it
 * carries the font options that new layouts take over. Descriptions of fonts are made apart from
 * the engine.
 */
#include "platform/graphics/text_engine.h"

#include <string>

namespace platform {

PangoFontMap* font_map() {
    // Made once, on the first call, and never released, so it outlives the engines.
    static PangoFontMap* const map = pango_cairo_font_map_new();
    return map;
}

TextEngine::TextEngine() : context_(pango_font_map_create_context(font_map())) {
    const std::unique_ptr<cairo_font_options_t, ReleaseWith<cairo_font_options_destroy>> options(
        cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_ON);
    // Pango copies the options, so they can be freed here.
    pango_cairo_context_set_font_options(context(), options.get());
}

UniqueLayout TextEngine::new_layout() const { return UniqueLayout(pango_layout_new(context())); }

UniqueFontDescription describe_font(std::string_view family, int em_pixels, int weight) {
    // "Tahoma" gives "Tahoma,sans-serif"; an empty family gives no leading comma.
    const std::string families = std::string(family) + (family.empty() ? "" : ",") + "sans-serif";
    UniqueFontDescription description(pango_font_description_new());
    pango_font_description_set_family(description.get(), families.c_str());
    // Absolute sizes bypass the resolution: 12 pixels become 12 * 1024 Pango units.
    pango_font_description_set_absolute_size(description.get(), em_pixels * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(weight));
    return description;
}

}  // namespace platform

// Fontconfig keeps its configuration through offsets, which the leak checker cannot follow, and SDL
// never shuts D-Bus down. Only a build with that checker calls these.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
