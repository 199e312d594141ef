#pragma once

#include <memory>

#include "platform/api/gdi.h"
#include "platform/graphics/rect.h"
#include "platform/graphics/surface.h"

namespace platform {

class Typeface;

constexpr Pixel to_pixel(COLORREF color) {
    return opaque_pixel(GetRValue(color), GetGValue(color), GetBValue(color));
}

constexpr COLORREF to_colorref(Pixel pixel) {
    return RGB(static_cast<BYTE>(pixel >> 16U), static_cast<BYTE>(pixel >> 8U),
               static_cast<BYTE>(pixel));
}

/// What an `HDC` stands for. It keeps what is selected alive, even when that is deleted.
struct DeviceContext {
    RECT to_surface(const RECT& area) const { return moved(area, origin); }

    /// Where drawing has an effect, in the surface's coordinates.
    RECT drawable() const { return intersection(intersection(limit, clip), surface->bounds()); }

    /// Never null.
    std::shared_ptr<Surface> surface;
    POINT origin;
    /// Both in the surface's coordinates. The limit is its creator's, the clip its user's.
    RECT limit = everywhere;
    RECT clip = everywhere;

    /// Null unless it is a memory context.
    HBITMAP bitmap{};
    HFONT font{};
    std::shared_ptr<Typeface> typeface;
    COLORREF text_color = RGB(0, 0, 0);
    int background_mode = OPAQUE;
};

}  // namespace platform
