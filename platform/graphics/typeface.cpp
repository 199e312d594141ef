/*
 * Builds a Pango font description from a `LOGFONTW`, then shapes and measures with it. `shape`
 * cuts the text, searches two generations of remembered lines and lays the text out only if both
 * miss. The metrics are read from the font on first use and kept from then on.
 */
#include "platform/graphics/typeface.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/kernel/utf.h"

namespace platform {
namespace {

// Holds for each of the two maps, so at most 128 lines are kept.
constexpr std::size_t lines_per_generation = 64;
/// Far more than a screen shows. It bounds the work on a hostile text, and Pango's coordinates.
constexpr std::size_t max_line_length = 2048;
constexpr int default_em_pixels = 12;

int em_pixels(const LOGFONTW& font) {
    // Height 0 gives 12, -20 gives 20, 12 gives 10, and 1 would round down to 0 but is raised to
    // 1.
    if (font.lfHeight == 0) {
        return default_em_pixels;
    }
    // A positive height is that of the line, which is about a fifth more than the em.
    return font.lfHeight < 0 ? -font.lfHeight : std::max(font.lfHeight * 5 / 6, 1);
}

std::string family_of(const LOGFONTW& font) {
    // A name that fills the array has no terminator; the search then ends at the array's end.
    return to_utf8({std::begin(font.lfFaceName), std::ranges::find(font.lfFaceName, u'\0')});
}

/// Control characters and line separators would end the line or show as boxes.
std::string printable(std::u16string_view text) {
    const auto is_control = [](char16_t unit) {
        return unit < u' ' || unit == u'\u0085' || unit == u'\u2028' || unit == u'\u2029';
    };
    std::u16string line(text);
    // One space replaces one unit, so the UTF-16 positions that `TextLine::spans` takes still
    // match the caller's text.
    std::ranges::replace_if(line, is_control, u' ');
    return to_utf8(line);
}

}  // namespace

Typeface::Typeface(const TextEngine& engine, const LOGFONTW& font)
    : engine_(engine),
      description_(describe_font(family_of(font), em_pixels(font),
                                 font.lfWeight >= FW_BOLD ? FW_BOLD : FW_NORMAL)),
      underlined_(font.lfUnderline != 0) {
    if (font.lfItalic != 0) {
        pango_font_description_set_style(description_.get(), PANGO_STYLE_ITALIC);
    }
}

const TextLine& Typeface::shape(std::u16string_view text) {
    text = text.substr(0, max_line_length);
    if (const auto found = recent_.find(text); found != recent_.end()) {
        return found->second;
    }
    const auto old = older_.find(text);
    // The line must leave `older_` before the exchange below, which destroys whatever is still
    // there. A line used again thus moves to the newer generation and survives.
    TextLine line =
        old != older_.end() ? std::move(older_.extract(old).mapped()) : TextLine(lay_out(text));
    if (recent_.size() == lines_per_generation) {
        older_ = std::exchange(recent_, {});
    }
    return recent_.emplace(text, std::move(line)).first->second;
}

const Typeface::Metrics& Typeface::metrics() {
    if (metrics_) {
        return *metrics_;
    }
    const std::unique_ptr<PangoFont, ReleaseWith<g_object_unref>> font(
        pango_context_load_font(engine_.context(), description_.get()));
    // If no font can be loaded the extents stay zero, and zero metrics are remembered like others.
    cairo_font_extents_t extents{};
    if (auto* scaled =
            font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font.get())) : nullptr) {
        cairo_scaled_font_extents(scaled, &extents);
    }
    return metrics_.emplace(Metrics{static_cast<int>(std::ceil(extents.ascent)),
                                    static_cast<int>(std::ceil(extents.descent))});
}

UniqueLayout Typeface::lay_out(std::u16string_view text) const {
    UniqueLayout layout = engine_.new_layout();
    pango_layout_set_font_description(layout.get(), description_.get());
    pango_layout_set_text(layout.get(), printable(text).c_str(), -1);
    if (underlined_) {
        const std::unique_ptr<PangoAttrList, ReleaseWith<pango_attr_list_unref>> attributes(
            pango_attr_list_new());
        // The list takes over the attribute, which by default covers the whole text. The layout
        // holds its own reference to the list, so ours can go.
        pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout.get(), attributes.get());
    }
    return layout;
}

}  // namespace platform
