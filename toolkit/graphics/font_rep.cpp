/*
 * Turns a text spec into a GDI font. The constructor passes the text to parse_spec, which splits
 * it into four integers and a face name, and then describe applies the scale and fills in the
 * LOGFONTW that CreateFontIndirectW takes. A step that fails leaves font_ empty, so callers learn
 * the outcome from get_handle().
 */
#include "toolkit/graphics/font_rep.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "foundation/kerno/characters.h"
#include "foundation/os/log.h"
#include "toolkit/graphics/screen_context.h"

namespace vestor {
namespace {

/// Skins are laid out for this resolution whatever the screen reports; the scale does the rest.
constexpr int skin_dots_per_inch = 96;
constexpr int points_per_inch = 72;

struct FontSpec {
    int height = 0;
    int bold = 0;
    int italic = 0;
    int underline = 0;
    std::u16string_view face;
};

std::optional<FontSpec> parse_spec(std::u16string_view text) {
    FontSpec spec;
    const char16_t* next = text.data();
    const char16_t* const end = next + text.size();
    // The text must give the numbers in this order. Each parse resumes where the one before it
    // stopped, and a null result rejects the whole spec.
    for (int* number : {&spec.height, &spec.bold, &spec.italic, &spec.underline}) {
        next = kerno::parse_int(next, end, *number);
        if (!next) {
            return std::nullopt;
        }
    }
    // What remains is the face name, inner spaces included. It is a view into the caller's text,
    // so a FontSpec must not outlive that text.
    spec.face = {kerno::skip_space(next, end), end};
    return spec;
}

/// Nothing when the height overflows.
std::optional<LOGFONTW> describe(const FontSpec& spec, int scale) {
    // The product is taken in 64 bits so that it cannot overflow before it is checked. The second
    // test covers the multiplication by 96 that is done in int below.
    const std::int64_t points = std::int64_t{spec.height} * scale;
    if (!std::in_range<int>(points) || !std::in_range<int>(points * -skin_dots_per_inch)) {
        return std::nullopt;
    }
    // A negative lfHeight asks GDI for a character height rather than a cell height. Height 9 at
    // scale 2 gives 18 * -96 / 72 = -24; multiplying before dividing keeps the precision.
    LOGFONTW font{.lfHeight = static_cast<int>(points) * -skin_dots_per_inch / points_per_inch,
                  .lfWeight = spec.bold != 0 ? FW_BOLD : FW_NORMAL,
                  .lfItalic = static_cast<BYTE>(spec.italic),
                  .lfUnderline = static_cast<BYTE>(spec.underline)};
    // Copying at most LF_FACESIZE - 1 characters leaves the last one zero, so a longer name is cut
    // but still terminated.
    spec.face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

}  // namespace

FontRep::FontRep(std::u16string_view spec, int scale) {
    const auto parsed = parse_spec(spec);
    if (!parsed) {
        return;
    }
    os::log() << "Creating font: {" << spec << "}\n";
    os::log() << "height=" << parsed->height << " name.scale=" << scale << "}\n";
    if (const auto font = describe(*parsed, scale)) {
        os::log() << "dpiy=" << ScreenContext().capability(LOGPIXELSY)
                  << " log_font.lfHeight=" << font->lfHeight << "}\n";
        font_.reset(CreateFontIndirectW(*font));
    }
    // This also covers a height that describe turned down, whereas a spec that does not parse has
    // returned before anything is logged.
    if (!font_) {
        os::log() << "ERROR: FontRep::FontRep() Failed to create font\n";
    }
}

}  // namespace vestor
