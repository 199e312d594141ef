#pragma once

#include "foundation/kerno/point.h"
#include "platform/api/types.h"

namespace vestor {

constexpr RECT rect_between(kerno::Point top_left, kerno::Point bottom_right) {
    return {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
}

constexpr RECT rect_at(kerno::Point position, kerno::Point size) {
    return rect_between(position, position + size);
}

constexpr kerno::Point top_left_of(const RECT& area) { return {area.left, area.top}; }
constexpr kerno::Point bottom_right_of(const RECT& area) { return {area.right, area.bottom}; }
constexpr kerno::Point size_of(const RECT& area) {
    return bottom_right_of(area) - top_left_of(area);
}

constexpr bool is_empty(const RECT& area) {
    return area.right <= area.left || area.bottom <= area.top;
}

/// When the two do not overlap, its size is 0 by 0.
constexpr RECT intersection(const RECT& a, const RECT& b) {
    const kerno::Point start = kerno::point_max(top_left_of(a), top_left_of(b));
    const kerno::Point end = kerno::point_min(bottom_right_of(a), bottom_right_of(b));
    return rect_between(start, end.x < start.x || end.y < start.y ? start : end);
}

/// The smallest rectangle around both. An empty one counts like any other, so leave it out first.
constexpr RECT bounding_box(const RECT& a, const RECT& b) {
    return rect_between(kerno::point_min(top_left_of(a), top_left_of(b)),
                        kerno::point_max(bottom_right_of(a), bottom_right_of(b)));
}

}  // namespace vestor
