/*
 * Creates fonts, and measures or draws text with the typeface selected in a context. `DrawTextW`
 * splits the text into lines, then either reports the size they need or places them as one block
 * in the box and draws them one below the other. Positions are computed in 64 bits and saturated,
 * so extreme boxes do not overflow.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/typeface.h"

using namespace platform;

namespace {

// A context holds no background color, so opaque text is always drawn on this one.
constexpr Pixel text_background = opaque_pixel(0xFF, 0xFF, 0xFF);

// "a\r\nb\n" gives "a", "b" and an empty line, as a carriage return with its line feed counts as
// one break. There is always at least one line, even for empty text. With DT_SINGLELINE the text
// stays whole, breaks included.
std::vector<std::u16string_view> lines_of(std::u16string_view text, UINT format) {
    std::vector<std::u16string_view> lines;
    while ((format & DT_SINGLELINE) == 0) {
        const std::size_t end = text.find_first_of(u"\r\n");
        if (end == std::u16string_view::npos) {
            break;
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + (text.substr(end).starts_with(u"\r\n") ? 2 : 1));
    }
    lines.push_back(text);
    return lines;
}

/// Where something of `length` starts between `begin` and `end`.
int aligned(std::int64_t begin, std::int64_t end, int length, bool centered, bool at_end) {
    // Between 0 and 100 a length of 40 leaves 60 spare: it starts at 30 when centered, at 60 when
    // at the end. A length of 120 leaves -20, so centered text starts at -10 and sticks out on
    // both sides.
    const std::int64_t spare = end - begin - length;
    return saturate(begin + (centered ? spare / 2 : at_end ? spare : 0));
}

void draw_line(const DeviceContext& context, std::u16string_view text, const RECT& box, int top,
               UINT format) {
    Typeface& typeface = *context.typeface;
    const TextLine& line = typeface.shape(text);
    const int left = aligned(box.left, box.right, line.width(), (format & DT_CENTER) != 0,
                             (format & DT_RIGHT) != 0);
    const RECT clip = intersection(box, context.drawable());
    const RECT cell =
        intersection(rect_at({left, top}, line.width(), typeface.line_height()), clip);
    // Also ends here for a line of no width, which has no cell to fill.
    if (is_empty(cell)) {
        return;
    }
    if (context.background_mode == OPAQUE) {
        context.surface->fill(cell, text_background);
    }
    // The position is that of the baseline, hence the ascent. The wider `clip` is used, not
    // `cell`, so that parts of glyphs reaching outside their cell are not cut off.
    line.draw(*context.surface, clip, {left, top + typeface.ascent()},
              to_pixel(context.text_color));
}

}  // namespace

HFONT CreateFontIndirectW(const LOGFONTW& description) {
    Graphics* graphics = Graphics::current();
    if (!graphics || description.lfHeight < -Typeface::max_height ||
        description.lfHeight > Typeface::max_height) {
        return {};
    }
    return add_gdi_object<HFONT>(std::make_shared<Typeface>(graphics->text(), description));
}

bool DeleteObject(HFONT font) {
    const Graphics* graphics = Graphics::current();
    // The stock font has to stay, since each new context takes its typeface from it and
    // `DrawTextW` uses that typeface without a check.
    return graphics && font != graphics->stock_font() && remove_gdi_object(font);
}

int DrawTextW(HDC context, std::u16string_view text, RECT& box, UINT format) {
    const auto target = find_gdi_object(context);
    if (!target) {
        return 0;
    }
    const auto lines = lines_of(text, format);
    const std::int64_t line_height = target->typeface->line_height();
    const int height = saturate(line_height * std::ssize(lines));

    // Measures only: the box keeps its top left corner and takes the width of the widest line and
    // the height of all lines.
    if ((format & DT_CALCRECT) != 0) {
        int width = 0;
        for (const std::u16string_view line : lines) {
            width = std::max(width, target->typeface->shape(line).width());
        }
        box = rect_at({box.left, box.top}, width, height);
        return height;
    }

    const RECT area = target->to_surface(box);
    // Aligns the block as a whole. Three lines of 20 centered in a box from 0 to 100 leave 40
    // spare, so they start at 20, 40 and 60.
    int top = aligned(area.top, area.bottom, height, (format & DT_VCENTER) != 0,
                      (format & DT_BOTTOM) != 0);
    for (const std::u16string_view line : lines) {
        draw_line(*target, line, area, top, format);
        top = saturate(top + line_height);
    }
    return height;
}

std::vector<TextSpan> GetTextSpans(HDC context, std::u16string_view text, int start, int end) {
    const auto target = find_gdi_object(context);
    return target ? target->typeface->shape(text).spans(start, end) : std::vector<TextSpan>{};
}
