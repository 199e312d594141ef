#pragma once

#include "toolkit/controls/anchor.h"

namespace vestor {

/// Where a form goes on one axis, by the number that the skin gives. Any other number keeps the
/// window where it is.
enum class StartPosition {
    AsDesigned,
    Centered,
    CenteredOnOwner,
    Filling,
    NearSide,
    FarSide,
    Unplaced,  ///< On either axis, the form is not placed at all.
};

/// What placing a form needs to know of one axis, in screen coordinates.
struct PlacementFacts {
    Extent designed;  ///< The skin's position, and the size that the form requires.
    Extent current;
    Extent work_area;
    Extent owner;  ///< The work area for a form without one.
};

Extent place_on_axis(StartPosition start, const PlacementFacts& facts);

}  // namespace vestor
