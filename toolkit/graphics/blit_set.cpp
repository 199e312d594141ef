#include "toolkit/graphics/blit_set.h"

#include "toolkit/graphics/rect.h"

namespace vestor {

void blit_masked(const BlitSet& set, const RECT& target, kerno::Point source) {
    stretch_rect(set, target, rect_at(source, size_of(target)));
}

void stretch_rect(const BlitSet& set, const RECT& target, const RECT& source) {
    if (is_empty(target) || is_empty(source)) {
        return;
    }
    const auto transfer = [&](HDC layer, DWORD operation) {
        StretchBlt(set.target, target.left, target.top, size_of(target).x, size_of(target).y, layer,
                   source.left, source.top, size_of(source).x, size_of(source).y, operation);
    };
    if (set.mask == HDC{}) {
        transfer(set.color, set.operation);
    } else {
        transfer(set.mask, SRCPAINT);
        transfer(set.color, SRCAND);
    }
}

void tile_rect(const BlitSet& set, const RECT& target, const RECT& tile) {
    const RECT visible = intersection(target, set.clip);
    if (is_empty(visible) || is_empty(tile)) {
        return;
    }
    const kerno::Point step = size_of(tile);
    const int left = visible.left - (visible.left - target.left) % step.x;
    const int top = visible.top - (visible.top - target.top) % step.y;
    for (int x = left; x < visible.right; x += step.x) {
        for (int y = top; y < visible.bottom; y += step.y) {
            blit_masked(set, intersection(rect_at({x, y}, step), target), top_left_of(tile));
        }
    }
}

void fill_rect_from_pixel(const BlitSet& set, const RECT& target, kerno::Point pixel) {
    if (set.mask == HDC{} || GetPixel(set.mask, pixel.x, pixel.y) == RGB(255, 255, 255)) {
        BlitSet unmasked = set;
        unmasked.mask = {};
        stretch_rect(unmasked, target, rect_at(pixel, {1, 1}));
    }
}

}  // namespace vestor
