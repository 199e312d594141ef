/*
 * Carries out the GDI calls that create bitmaps and brushes, fill areas, read pixels and copy
 * blocks. The drawing calls look up their handles, move the caller's rectangles from the context's
 * coordinates to the surface's, and keep within the context's drawable area. A handle that is not
 * found makes them report failure and draw nothing.
 */
#include <memory>
#include <optional>

#include "platform/api/gdi.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/gdi_objects.h"

using namespace platform;

namespace {

// An operation without a counterpart here makes `StretchBlt` return false before anything is
// drawn.
std::optional<RasterOperation> raster_operation(DWORD code) {
    switch (code) {
    case SRCCOPY: return RasterOperation::Copy;
    case SRCPAINT: return RasterOperation::Or;
    case SRCAND: return RasterOperation::And;
    default: return std::nullopt;
    }
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC /*context*/, int width, int height) {
    if (!Surface::is_sane_size(width, height)) {
        return {};
    }
    return add_gdi_object<HBITMAP>(std::make_shared<Bitmap>(Surface(width, height)));
}

HBITMAP CreateDIBSection(const BITMAPINFO& info, void*& bits) {
    // Cleared first, so that the caller gets a null pointer on each failing path.
    bits = nullptr;
    const auto format = DibFormat::of(info);
    // `DibFormat::of` ignores the compression, so it is checked here. The device is checked too,
    // since without a table to hold the bitmap it would die on return and `bits` would point to
    // freed memory.
    if (!format || info.bmiHeader.biCompression != BI_RGB || !Graphics::current()) {
        return {};
    }
    const auto bitmap = std::make_shared<Bitmap>(*format);
    bits = bitmap->bits();
    return add_gdi_object<HBITMAP>(bitmap);
}

bool GetObjectW(HBITMAP bitmap, BITMAP& facts) {
    const auto found = find_gdi_object(bitmap);
    facts = found ? found->facts() : BITMAP{};
    return found != nullptr;
}

bool DeleteObject(HBITMAP bitmap) {
    const Graphics* graphics = Graphics::current();
    // The stock bitmap has to stay, because new contexts look it up and use it without a check.
    return graphics && bitmap != graphics->stock_bitmap() && remove_gdi_object(bitmap);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    // A brush is no more than its color, converted once here so that `FillRect` can use it
    // directly.
    return add_gdi_object<HBRUSH>(std::make_shared<Pixel>(to_pixel(color)));
}

bool DeleteObject(HBRUSH brush) { return remove_gdi_object(brush); }

bool FillRect(HDC context, const RECT& area, HBRUSH brush) {
    const auto target = find_gdi_object(context);
    const auto pixel = find_gdi_object(brush);
    if (!target || !pixel) {
        return false;
    }
    // An area wholly outside the drawable part shrinks to an empty rectangle; the call still
    // returns true.
    target->surface->fill(intersection(target->to_surface(area), target->drawable()), *pixel);
    return true;
}

COLORREF GetPixel(HDC context, int x, int y) {
    const auto source = find_gdi_object(context);
    if (!source) {
        return CLR_INVALID;
    }
    const Surface& surface = *source->surface;
    // Cut by the surface's bounds only: the limit and the clip restrict drawing, not reading.
    const RECT spot = intersection(source->to_surface(rect_at({x, y}, 1, 1)), surface.bounds());
    return is_empty(spot) ? CLR_INVALID : to_colorref(surface.row(spot.top)[spot.left]);
}

bool BitBlt(HDC target, int x, int y, int width, int height, HDC source, int source_x, int source_y,
            DWORD operation) {
    return StretchBlt(target, x, y, width, height, source, source_x, source_y, width, height,
                      operation);
}

bool StretchBlt(HDC target, int x, int y, int width, int height, HDC source, int source_x,
                int source_y, int source_width, int source_height, DWORD operation) {
    const auto to = find_gdi_object(target);
    const auto from = find_gdi_object(source);
    const auto known_operation = raster_operation(operation);
    if (!to || !from || !known_operation) {
        return false;
    }
    // The target rectangle is passed uncut, with the drawable area beside it. Cutting it here
    // would change its size against the source and so the scale.
    blit(*to->surface, to->to_surface(rect_at({x, y}, width, height)), to->drawable(),
         *from->surface,
         from->to_surface(rect_at({source_x, source_y}, source_width, source_height)),
         *known_operation);
    return true;
}
