/*
 * Computes where a control lies on one axis once its container has moved or changed size.
 */
#include "toolkit/controls/anchor.h"

#include <cstdint>

#include "toolkit/controls/geometry.h"
#include "toolkit/controls/name_table.h"

namespace vestor {

AnchorMode parse_anchor_mode(std::u16string_view name) {
    constexpr NameTable<AnchorMode, AnchorMode::Center> names{
        {u"MIN_SIDE", u"BOTH_SIDE", u"MAX_SIDE", u"RATIO", u"CENTER"}};
    return names.find(name).value_or(AnchorMode::MinSide);
}

Extent anchor_position(AnchorMode mode, Extent design, int container_design_size,
                       Extent container) {
    const int growth = container.size - container_design_size;
    // A container without a design size has no ratio to scale by.
    const auto scaled = [&](int offset) {
        // The product is formed in 64 bits because two large ints would overflow.
        return container_design_size == 0
                   ? offset
                   : bounded_length(std::int64_t{container.size} * offset / container_design_size);
    };

    Extent placed = design;
    switch (mode) {
    case AnchorMode::MinSide: break;
    case AnchorMode::BothSide: placed.size += growth; break;
    case AnchorMode::MaxSide: placed.position += growth; break;
    case AnchorMode::Ratio:
        placed.position = scaled(design.position);
        // Scales the far edge, not the size, so neighbours stay in touch. From 100 to 150, a
        // control at 5 with size 5 covers 7 to 15, and one designed at 10 starts at 15.
        placed.size = scaled(design.position + design.size) - placed.position;
        break;
    case AnchorMode::Center:
        // Taking off the same rounded half keeps odd sizes in place when nothing scales.
        placed.position = scaled(design.position + design.size / 2) - design.size / 2;
        break;
    }
    return {bounded_length(placed.position + container.position), bounded_length(placed.size)};
}

}  // namespace vestor
