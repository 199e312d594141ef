#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/api/types.h"

namespace platform {

inline constexpr RECT everywhere{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

/// Stops at the ends of `int`, so that a wild coordinate stays far away and does not wrap around.
constexpr int saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int width_of(const RECT& area) { return saturate(std::int64_t{area.right} - area.left); }
constexpr int height_of(const RECT& area) { return saturate(std::int64_t{area.bottom} - area.top); }

constexpr bool is_empty(const RECT& area) {
    return area.right <= area.left || area.bottom <= area.top;
}

constexpr bool contains(const RECT& area, POINT point) {
    return point.x >= area.left && point.x < area.right && point.y >= area.top &&
           point.y < area.bottom;
}

constexpr RECT moved(const RECT& area, POINT by) {
    const std::int64_t x = by.x;
    const std::int64_t y = by.y;
    return {saturate(area.left + x), saturate(area.top + y), saturate(area.right + x),
            saturate(area.bottom + y)};
}

constexpr RECT rect_at(POINT position, int width, int height) {
    return moved({0, 0, width, height}, position);
}

/// All zero when the two do not overlap.
constexpr RECT intersection(const RECT& a, const RECT& b) {
    const RECT common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    return is_empty(common) ? RECT{} : common;
}

/// The smallest rectangle around both; an empty one adds nothing.
constexpr RECT bounding_box(const RECT& a, const RECT& b) {
    if (is_empty(a) || is_empty(b)) {
        return is_empty(a) ? b : a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace platform
