#pragma once

#include "foundation/kerno/point.h"
#include "platform/api/gdi.h"

namespace vestor {

/// What the pieces of a picture are drawn from and onto.
///
/// A mask is white where the picture is opaque, and the colours are white where it is not. So the
/// mask is ORed onto the target, and the colours are then ANDed onto that.
struct BlitSet {
    HDC target{};
    /// Nothing shows outside it, so no tile is laid there.
    RECT clip;
    HDC color{};
    /// May be null.
    HDC mask{};
    /// For the colours, when there is no mask.
    DWORD operation = SRCCOPY;
};

// Each draws nothing when a rectangle is empty.

/// Copies one to one.
void blit_masked(const BlitSet& set, const RECT& target, kerno::Point source);
void stretch_rect(const BlitSet& set, const RECT& target, const RECT& source);
/// From the top left; the last column and row are cut to what remains.
void tile_rect(const BlitSet& set, const RECT& target, const RECT& tile);
/// Fills with the colour of one source pixel, unless the mask is not white there.
void fill_rect_from_pixel(const BlitSet& set, const RECT& target, kerno::Point pixel);

}  // namespace vestor
