/*
 * Draws a picture as nine slices and maps target positions back to source pixels for hit tests.
 * Both work one axis at a time from SliceCuts: lay_out splits an axis into three bands, and
 * draw_nine_slice crosses the column bands with the row bands to get nine rectangles. Corners are
 * copied as they are, while edges and centre go through draw_flexible, which fills, stretches or
 * tiles. map_nine_slice does its own arithmetic for a single coordinate and does not use the
 * bands.
 */
#include "toolkit/graphics/nine_slice.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/graphics/picture.h"
#include "toolkit/graphics/rect.h"

namespace vestor {
namespace {

/// One of the three stretches of an axis, in the target and in the source.
struct Band {
    int target_begin;
    int target_end;
    int source_begin;
    int source_end;
};

// In the target each band begins where the one before it ends, so the three cover the axis without
// gap or overlap.
struct Bands {
    Band leading;
    Band inner;
    Band trailing;
};

// Needs begin <= end, since std::clamp requires ordered bounds; draw_nine_slice ensures this by
// returning early on an empty target.
Bands lay_out(int begin, int end, const SliceCuts& cuts) {
    const int length = end - begin;
    // Borders of 10 and 10 in a length of 15 exceed it by 5. The leading one gives up 2 and the
    // trailing one 3, the odd pixel, leaving 8 + 7 = 15 and an empty inner band. The clamps handle
    // borders so uneven that half the excess is more than one of them has.
    const int excess = std::max(cuts.leading_border() + cuts.trailing_border() - length, 0);
    const int leading = std::clamp(cuts.leading_border() - excess / 2, 0, length);
    const int trailing = std::clamp(cuts.trailing_border() - (excess + 1) / 2, 0, length - leading);
    // A shrunken border keeps its outer pixels: the leading one still starts at source_begin and
    // the trailing one still ends at source_end. Their source and target lengths stay equal, so
    // they are never resized along this axis.
    return {{begin, begin + leading, cuts.source_begin, cuts.source_begin + leading},
            {begin + leading, end - trailing, cuts.inner_begin, cuts.inner_end},
            {end - trailing, end, cuts.source_end - trailing, cuts.source_end}};
}

RECT target_of(const Band& column, const Band& row) {
    return {column.target_begin, row.target_begin, column.target_end, row.target_end};
}

RECT source_of(const Band& column, const Band& row) {
    return {column.source_begin, row.source_begin, column.source_end, row.source_end};
}

/// An edge or the centre. One that is a single pixel of the skin is a plain colour.
void draw_flexible(const BlitSet& set, const Band& column, const Band& row,
                   const Picture& picture) {
    const RECT target = target_of(column, row);
    const RECT source = source_of(column, row);
    const int scale = picture.get_rep()->get_key().scale;
    // Bitmaps are in scaled pixels, so one skin pixel is a block of scale by scale, for example 2
    // by 2 at scale 2. Reading its top left pixel is enough to fill the target.
    if (size_of(source) == kerno::Point{scale, scale}) {
        fill_rect_from_pixel(set, target, top_left_of(source));
    } else if (picture.get_stretch()) {
        stretch_rect(set, target, source);
    } else {
        tile_rect(set, target, source);
    }
}

}  // namespace

SliceCuts horizontal_cuts(const Picture& picture) {
    return {picture.get_source_top_left().x, picture.get_inner_top_left().x,
            picture.get_inner_bottom_right().x, picture.get_source_bottom_right().x};
}

SliceCuts vertical_cuts(const Picture& picture) {
    return {picture.get_source_top_left().y, picture.get_inner_top_left().y,
            picture.get_inner_bottom_right().y, picture.get_source_bottom_right().y};
}

void draw_nine_slice(const BlitSet& set, const RECT& target, const Picture& picture) {
    if (is_empty(target)) {
        return;
    }
    const Bands columns = lay_out(target.left, target.right, horizontal_cuts(picture));
    const Bands rows = lay_out(target.top, target.bottom, vertical_cuts(picture));
    // lay_out gives outer bands the same length in source and target, so a corner needs only the
    // source's top left and no second size.
    for (const Band& row : {rows.leading, rows.trailing}) {
        for (const Band& column : {columns.leading, columns.trailing}) {
            blit_masked(set, target_of(column, row), top_left_of(source_of(column, row)));
        }
    }
    // Edges are resized only along their length, because their other axis is an outer band. The
    // centre may be resized along both.
    draw_flexible(set, columns.leading, rows.inner, picture);
    draw_flexible(set, columns.trailing, rows.inner, picture);
    draw_flexible(set, columns.inner, rows.leading, picture);
    draw_flexible(set, columns.inner, rows.trailing, picture);
    draw_flexible(set, columns.inner, rows.inner, picture);
}

std::optional<int> map_nine_slice(int position, int begin, int end, const SliceCuts& cuts,
                                  bool stretch) {
    if (position < begin || position >= end) {
        return std::nullopt;
    }
    // With cuts 0, 4, 6, 10 and a target from 0 to 20, the inner target is 12 long. Position 1
    // maps to 4 - 3 = 1 and position 19 to 10 - 1 = 9. Position 10 has an inner offset of 6, which
    // stretches to 4 + 6 * 2 / 12 = 5 or tiles to 4 + 6 % 2 = 4.
    const int inner_offset = position - begin - cuts.leading_border();
    const int inner_target = end - begin - cuts.leading_border() - cuts.trailing_border();
    // This test and the next leave only offsets above 0 and below inner_target, so the division
    // for stretching has a positive divisor.
    if (inner_offset <= 0) {
        return cuts.inner_begin + inner_offset;
    }
    if (inner_offset >= inner_target) {
        return cuts.source_end - (end - position);
    }
    if (stretch) {
        return cuts.inner_begin +
               static_cast<int>(std::int64_t{inner_offset} * cuts.inner_length() / inner_target);
    }
    // An inner part without length has nothing to repeat, and the remainder would divide by zero.
    return cuts.inner_length() == 0 ? 0 : cuts.inner_begin + inner_offset % cuts.inner_length();
}

}  // namespace vestor
