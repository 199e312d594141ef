/*
 * Creates, closes, queries and changes device contexts. Those created here start on the stock
 * bitmap's surface; one with a non-null `bitmap` is a memory context, and selecting another bitmap
 * swaps its surface. Selecting and setting hand back the previous value, so that a caller can
 * restore it later.
 */
#include <utility>

#include "platform/api/gdi.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/gdi_objects.h"

using namespace platform;

namespace {

constexpr int unscaled_dots_per_inch = 96;

HDC create_context_on_stock_bitmap(const RECT& limit) {
    Graphics* graphics = Graphics::current();
    if (!graphics) {
        return {};
    }
    // The lookup needs no check, because `DeleteObject` refuses the stock bitmap.
    return graphics->create_context(find_gdi_object(graphics->stock_bitmap())->surface(), limit);
}

}  // namespace

// The empty limit leaves nothing drawable, so drawing has no effect, while measuring text and
// asking for device capabilities still work.
HDC GetDC(HWND /*window*/) { return create_context_on_stock_bitmap(RECT{}); }

bool ReleaseDC(HWND /*window*/, HDC context) { return remove_gdi_object(context); }

HDC CreateCompatibleDC(HDC /*context*/) {
    const HDC handle = create_context_on_stock_bitmap(everywhere);
    if (const auto created = find_gdi_object(handle)) {
        // `create_context` leaves this null. Setting it marks a memory context, without which
        // `SelectObject` would refuse bitmaps.
        created->bitmap = Graphics::instance().stock_bitmap();
    }
    return handle;
}

bool DeleteDC(HDC context) { return remove_gdi_object(context); }

int GetDeviceCaps(HDC context, int index) {
    // A handle that is found also proves that a device is running, which `Graphics::instance`
    // requires.
    if (!find_gdi_object(context)) {
        return 0;
    }
    const DeviceProfile& profile = Graphics::instance().profile();
    switch (index) {
    case HORZRES: return profile.width;
    case VERTRES: return profile.height;
    case BITSPIXEL: return bits_per_pixel;
    case LOGPIXELSX:
    // A scale of 2 reports 192 in both directions.
    case LOGPIXELSY: return unscaled_dots_per_inch * profile.scale();
    default: return 0;
    }
}

HBITMAP SelectObject(HDC context, HBITMAP bitmap) {
    const auto target = find_gdi_object(context);
    const auto selected = find_gdi_object(bitmap);
    if (!target || !selected || target->bitmap == HBITMAP{}) {
        return {};
    }
    // The surface is shared with the bitmap, not copied, so drawing in the context changes the
    // bitmap's pixels.
    target->surface = selected->surface();
    return std::exchange(target->bitmap, bitmap);
}

HFONT SelectObject(HDC context, HFONT font) {
    const auto target = find_gdi_object(context);
    auto selected = find_gdi_object(font);
    if (!target || !selected) {
        return {};
    }
    // Text calls use the typeface; the handle beside it is kept only to be returned by the next
    // selection. The two must change together.
    target->typeface = std::move(selected);
    return std::exchange(target->font, font);
}

void SelectClipRgn(HDC context, std::nullptr_t) {
    if (const auto target = find_gdi_object(context)) {
        // Lifts the user's clip only; the creator's limit stays in force.
        target->clip = everywhere;
    }
}

void IntersectClipRect(HDC context, int left, int top, int right, int bottom) {
    if (const auto target = find_gdi_object(context)) {
        // The clip can only shrink here: 0 to 10 cut by 5 to 20 leaves 5 to 10. Once empty it
        // stays so until `SelectClipRgn`.
        target->clip = intersection(target->clip, target->to_surface({left, top, right, bottom}));
    }
}

int SetBkMode(HDC context, int mode) {
    const auto target = find_gdi_object(context);
    return target ? std::exchange(target->background_mode, mode) : 0;
}

COLORREF SetTextColor(HDC context, COLORREF color) {
    const auto target = find_gdi_object(context);
    return target ? std::exchange(target->text_color, color) : CLR_INVALID;
}
