#pragma once

#include "platform/graphics/surface.h"

namespace platform {

/// `Or` and `And` work on the colour bytes and leave the target's alpha alone.
enum class RasterOperation { Copy, Or, And };

/// Lays `source_area` over `area`, taking the nearest pixel where their sizes differ. Changes only
/// pixels that lie in `clip` and whose source pixel exists. The two surfaces may be the same.
void blit(Surface& target, const RECT& area, const RECT& clip, const Surface& source,
          const RECT& source_area, RasterOperation operation);

}  // namespace platform
