#pragma once

#include <algorithm>
#include <cstdint>

#include "foundation/kerno/point.h"
#include "toolkit/controls/anchor.h"

namespace vestor {

/// Brings a length from a skin or a row source into a range that is far beyond any screen, and in
/// which a layout's sums cannot overflow.
constexpr int bounded_length(std::int64_t length) {
    constexpr std::int64_t limit = 1 << 24;
    return static_cast<int>(std::clamp(length, -limit, limit));
}

struct Box {
    kerno::Point position;
    kerno::Point size;

    constexpr Box inset(kerno::Point border_min, kerno::Point border_max) const {
        return {position + border_min, size - border_min - border_max};
    }
};

/// Lets a bar be laid out once for both directions.
struct Axis {
    bool vertical = false;

    constexpr int along(kerno::Point point) const { return vertical ? point.y : point.x; }
    constexpr Extent along(const Box& box) const { return {along(box.position), along(box.size)}; }

    /// As thick as `box`, and covering `extent` along the axis.
    constexpr Box slice(const Box& box, Extent extent) const {
        return vertical ? Box{{box.position.x, extent.position}, {box.size.x, extent.size}}
                        : Box{{extent.position, box.position.y}, {extent.size, box.size.y}};
    }
};

}  // namespace vestor
