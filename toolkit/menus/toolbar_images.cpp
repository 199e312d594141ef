/*
 * Adds a strip of square images to a bar and translates an index in the strip into one in the bar.
 * Loading picks the strip by screen density and records the image count and the base index, which
 * `bar_index` then checks against and adds to.
 */
#include "toolkit/menus/toolbar_images.h"

#include "foundation/os/log.h"
#include "platform/api/gdi.h"
#include "platform/api/menu_bar.h"
#include "toolkit/graphics/screen_context.h"

namespace vestor {
namespace {

struct Strip {
    int resource_id;
    int image_size;
};

constexpr Strip small_strip{115, 16};
constexpr Strip large_strip{125, 32};
constexpr int large_strip_dpi = 192;

}  // namespace

void ToolbarImages::load(HWND bar, HINSTANCE module) {
    Strip strip = large_strip;
    UniqueBitmap bitmap;
    if (ScreenContext().capability(LOGPIXELSX) == large_strip_dpi) {
        bitmap.reset(LoadBitmapW(module, strip.resource_id));
    }
    // Reached at any density other than exactly 192, and also when the large strip fails to load.
    if (!bitmap) {
        strip = small_strip;
        bitmap.reset(LoadBitmapW(module, strip.resource_id));
    }
    if (!bitmap) {
        os::log() << "ERROR: LoadBitmap failed\n";
    }

    BITMAP facts;
    if (!GetObjectW(bitmap.get(), facts)) {
        os::log() << "ERROR: Toolbar image failed to load\n";
        return;
    }
    // The images lie side by side: a strip 160 pixels wide with 16-pixel images holds 10.
    count_ = facts.bmWidth / strip.image_size;
    // The bar is given the resource id. `bitmap` serves for measuring alone and is freed on
    // return.
    base_ = CommandBar_AddBitmap(bar, module, strip.resource_id, count_, strip.image_size,
                                 strip.image_size);
}

int ToolbarImages::bar_index(int strip_index) const {
    if (strip_index < 0 || base_ < 0) {
        return I_IMAGENONE;
    }
    if (strip_index >= count_) {
        os::log() << "ERROR: invalid toolbar image requested. wince_bug_resource_id=" << strip_index
                  << "\n";
        return I_IMAGENONE;
    }
    os::log() << "Using bitmap with wince_bug_resource_id=" << strip_index << "\n";
    return base_ + strip_index;
}

}  // namespace vestor
