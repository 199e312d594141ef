#include "toolkit/graphics/font.h"

#include <cstddef>
#include <utility>

#include "foundation/kerno/characters.h"
#include "toolkit/graphics/font_rep.h"
#include "toolkit/graphics/rect.h"
#include "toolkit/graphics/screen_context.h"
#include "toolkit/graphics/shared_cache.h"

namespace vestor {
namespace {

/// By scale and spec.
using FontCache = SharedCache<std::pair<int, std::u16string>, FontRep>;

/// Has a font selected for as long as it lives. A rep without a font leaves the context's own.
class FontSelector : kerno::Nocopy {
public:
    FontSelector(HDC context, const FontRep& rep)
        : context_(context), previous_(SelectObject(context, rep.get_handle())) {}
    ~FontSelector() { SelectObject(context_, previous_); }

private:
    HDC context_;
    HFONT previous_;
};

UINT text_format(HAlignment alignment) {
    switch (alignment) {
    case HAlignment::Center: return DT_CENTER;
    case HAlignment::Right: return DT_RIGHT;
    default: return DT_LEFT;
    }
}

UINT text_format(VAlignment alignment) {
    switch (alignment) {
    case VAlignment::Center: return DT_VCENTER;
    case VAlignment::Bottom: return DT_BOTTOM;
    default: return DT_TOP;
    }
}

/// One unit shorter where it would end with the first half of a surrogate pair.
std::u16string_view prefix_of(std::u16string_view text, std::size_t length) {
    return text.substr(0, kerno::character_boundary(text, length));
}

}  // namespace

void Font::set_spec(std::u16string_view spec) {
    release();
    rep_ = FontCache::acquire({scale_, std::u16string(spec)}, spec, scale_);
}

kerno::Point Font::get_text_size(std::u16string_view text) const {
    if (!rep_) {
        return {};
    }
    const ScreenContext screen;
    const FontSelector font(screen.get(), *rep_);
    RECT box{0, 0, 1, 1};
    const int height = DrawTextW(screen.get(), text, box, DT_CALCRECT | DT_NOPREFIX | DT_VCENTER);
    return {text.empty() ? 0 : box.right, height};
}

std::vector<TextSpan> Font::get_text_spans(std::u16string_view text, int start, int end) const {
    if (!rep_) {
        return {};
    }
    const ScreenContext screen;
    const FontSelector font(screen.get(), *rep_);
    return GetTextSpans(screen.get(), text, start, end);
}

std::u16string Font::cut_with_ellipsis(std::u16string_view text, int limit) const {
    std::size_t fits = 0;
    std::size_t too_long = text.size();
    while (too_long - fits > 1) {
        const std::size_t middle = (fits + too_long) / 2;
        (get_text_size(prefix_of(text, middle)).x < limit ? fits : too_long) = middle;
    }
    return std::u16string(prefix_of(text, fits)).append(ellipsis);
}

void Font::draw_text(const Canvas& canvas, Color color, std::u16string_view text,
                     kerno::Point position, kerno::Point size, HAlignment horizontal,
                     VAlignment vertical) const {
    if (!rep_) {
        return;
    }
    const HDC context = canvas.context();
    const COLORREF previous_color = SetTextColor(context, color.rgb());
    const FontSelector font(context, *rep_);
    const int previous_mode = SetBkMode(context, TRANSPARENT);
    RECT box = rect_at(position, size);
    DrawTextW(context, text, box,
              text_format(horizontal) | text_format(vertical) | DT_NOPREFIX | DT_SINGLELINE);
    SetBkMode(context, previous_mode);
    SetTextColor(context, previous_color);
}

void Font::draw_text_ellipsis(const Canvas& canvas, Color color, std::u16string_view text,
                              kerno::Point position, kerno::Point size, HAlignment horizontal,
                              VAlignment vertical) const {
    const bool fits = text.empty() || get_text_size(text).x < size.x;
    const std::u16string shown =
        fits ? std::u16string(text) : cut_with_ellipsis(text, size.x - get_text_size(ellipsis).x);
    draw_text(canvas, color, shown, position, size, horizontal, vertical);
}

}  // namespace vestor
