#pragma once

#include <optional>

#include "toolkit/graphics/blit_set.h"

namespace vestor {

class Picture;

/// Where a picture is cut along one axis, in its own pixels.
struct SliceCuts {
    int source_begin = 0;
    int inner_begin = 0;
    int inner_end = 0;
    int source_end = 0;

    int leading_border() const { return inner_begin - source_begin; }
    int trailing_border() const { return source_end - inner_end; }
    int inner_length() const { return inner_end - inner_begin; }
};

SliceCuts horizontal_cuts(const Picture& picture);
SliceCuts vertical_cuts(const Picture& picture);

/// Lays a picture that has a rep over `target`. Borders that do not fit give way alike, from their
/// inner sides; nothing is painted outside `target`.
void draw_nine_slice(const BlitSet& set, const RECT& target, const Picture& picture);

/// The source coordinate that shows at `position` of a target from `begin` up to `end`, or nothing
/// outside it. Borders keep their size here, even where drawing shrinks them.
std::optional<int> map_nine_slice(int position, int begin, int end, const SliceCuts& cuts,
                                  bool stretch);

}  // namespace vestor
