#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "foundation/kerno/point.h"
#include "platform/api/gdi.h"
#include "toolkit/graphics/canvas.h"

namespace vestor {

class Picture;

/// A bitmap whose pixels are at hand as 0xAARRGGBB. One that could not be created has no pixels.
class BitmapArgb {
public:
    explicit BitmapArgb(kerno::Point size);

    /// What the canvas shows there, opaque.
    static BitmapArgb capture(const Canvas& canvas, kerno::Point position, kerno::Point size);
    /// The `part` of a loaded picture laid over `target`, with its mask as the alpha.
    static BitmapArgb render(const Picture& picture, const RECT& target, const RECT& part);

    explicit operator bool() const { return static_cast<bool>(bitmap_); }

    /// Four bytes for each of its pixels: red, green, blue and alpha.
    void assign_rgba(std::span<const BYTE> rgba);
    /// Lays an image of the same size over it, as much as each pixel's alpha says, in 256ths.
    void blend(const BitmapArgb& image);

    /// Copies, whatever the alpha.
    void draw(const Canvas& canvas, kerno::Point position) const;

    UniqueBitmap release() && { return std::move(bitmap_); }

private:
    void make_opaque();

    kerno::Point size_;
    UniqueBitmap bitmap_;
    std::span<std::uint32_t> pixels_;
};

}  // namespace vestor
