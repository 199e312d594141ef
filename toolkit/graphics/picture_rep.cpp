/*
 * Loads a picture's colours and mask once, then draws it and answers hit tests from those bitmaps.
 * The constructor opens the shared PictureSource, tries art made for the scale, and otherwise
 * loads the plain name and enlarges it. load_variant also records in has_alpha_ which kind of mask
 * was found, and draw picks its path by that: blending for a grey mask, masked copying otherwise.
 * The slices come from the Picture passed to each call, since handles with different cuts can
 * share one rep.
 */
#include "toolkit/graphics/picture_rep.h"

#include <utility>

#include "foundation/kerno/stopwatch.h"
#include "foundation/kerno/text.h"
#include "foundation/os/log.h"
#include "toolkit/graphics/bitmap_argb.h"
#include "toolkit/graphics/hdc_selector.h"
#include "toolkit/graphics/image_decoding.h"
#include "toolkit/graphics/nine_slice.h"
#include "toolkit/graphics/picture.h"
#include "toolkit/graphics/picture_source.h"
#include "toolkit/graphics/rect.h"
#include "toolkit/graphics/screen_context.h"

namespace vestor {
namespace {

/// Deep enough to keep all 256 greys.
constexpr int alpha_mask_depth = 24;

void log_stage(const char* stage) {
    os::log() << kerno::seconds_since_start() << " PictureRep::PictureRep " << stage << "\n";
}

BITMAP facts_of(const UniqueBitmap& bitmap) {
    BITMAP facts;
    GetObjectW(bitmap.get(), facts);
    return facts;
}

/// A bitmap `factor` times as large as `source`, filled with what lies within `part` of its origin.
UniqueBitmap enlarged(HDC context, const UniqueBitmap& source, kerno::Point part, int factor) {
    const BITMAP facts = facts_of(source);
    const kerno::Point size = kerno::Point{facts.bmWidth, facts.bmHeight} * factor;
    UniqueBitmap result(CreateCompatibleBitmap(context, size.x, size.y));
    // GDI lets a bitmap be selected into only one context at a time. Both selectors end with this
    // function, so the caller gets a result that is free to be selected again.
    const HDCSelector from(context, source.get());
    const HDCSelector to(context, result.get());
    StretchBlt(to.get(), 0, 0, size.x, size.y, from.get(), 0, 0, part.x, part.y, SRCCOPY);
    return result;
}

/// Only the `visible` part is worked on, however large the target.
void draw_blended(const Canvas& canvas, const RECT& target, const RECT& visible,
                  const Picture& picture) {
    // The background has to be captured before anything is painted, as the picture is blended into
    // that copy and the copy is then drawn back.
    BitmapArgb background = BitmapArgb::capture(canvas, top_left_of(visible), size_of(visible));
    // The whole target is passed besides the visible part because the slices are laid out over the
    // target; clipping must not shift them.
    const BitmapArgb image = BitmapArgb::render(picture, target, visible);
    if (background && image) {
        background.blend(image);
        background.draw(canvas, top_left_of(visible));
    }
}

}  // namespace

PictureRep::PictureRep(PictureKey key) : key_(std::move(key)) {
    log_stage("1");
    // Held until the constructor ends, so the attempts below share one open archive and one folder
    // listing.
    const auto source = PictureSource::open(key_.source_path);
    // At scale 2 the name "logo" is first tried as "logo_x2", which is used at its own size
    // without enlarging. At scale 1 no suffix is tried.
    if (key_.scale != 1 && load_variant(kerno::concat(key_.name, "_x", key_.scale), *source)) {
        log_stage("1.5");
        return;
    }
    // A failed first attempt returns before it touches the mask or has_alpha_, so this one starts
    // from a clean state.
    if (load_variant(key_.name, *source)) {
        log_stage("2");
        // If enlarging fails, both bitmaps are dropped. is_loaded() then reports false, rather
        // than leaving a picture of the wrong size or one that has lost its mask.
        if (key_.scale != 1 && !rescale(ScreenContext().get(), key_.scale)) {
            color_.reset();
            mask_.reset();
        }
    }
    log_stage("3");
}

kerno::Point PictureRep::get_size() const {
    const BITMAP facts = facts_of(color_);
    return {facts.bmWidth, facts.bmHeight};
}

void PictureRep::draw(const Canvas& canvas, kerno::Point top_left, kerno::Point bottom_right,
                      const Picture& picture) const {
    const RECT target = rect_between(top_left, bottom_right);
    // Only used to limit the painting. The full target still goes to the drawing functions, so the
    // slices stay in place when a part is redrawn.
    const RECT visible = intersection(target, canvas.clip());
    if (!is_loaded() || is_empty(visible)) {
        return;
    }
    if (has_alpha_) {
        draw_blended(canvas, target, visible, picture);
        return;
    }
    // Both selectors must outlive the call below, which uses their contexts. Without a mask, the
    // mask context is null.
    const HDCSelector color(canvas.context(), color_.get());
    const HDCSelector mask(canvas.context(), mask_.get());
    draw_nine_slice({canvas.context(), visible, color.get(), mask.get()}, target, picture);
}

bool PictureRep::is_transparent_at(kerno::Point point, kerno::Point top_left,
                                   kerno::Point bottom_right, const Picture& picture) const {
    // The target point is mapped to bitmap pixels with the same cuts that drawing uses. Nothing
    // comes back for a point outside the rectangle, which then counts as transparent.
    const auto x = map_nine_slice(point.x, top_left.x, bottom_right.x, horizontal_cuts(picture),
                                  picture.get_stretch());
    const auto y = map_nine_slice(point.y, top_left.y, bottom_right.y, vertical_cuts(picture),
                                  picture.get_stretch());
    if (!is_loaded() || !x || !y) {
        return true;
    }
    const ScreenContext screen;
    const HDCSelector mask(screen.get(), mask_.get());
    // Without a mask the whole rectangle is opaque, and the test of mask_ skips GetPixel on a null
    // context. In a grey mask only pure black counts as transparent, so a faintly visible pixel is
    // still a hit.
    return mask_ && GetPixel(mask.get(), *x, *y) == RGB(0, 0, 0);
}

bool PictureRep::load_variant(const std::u16string& name, PictureSource& source) {
    color_ = source.load_image(name, screen_depth);
    if (!color_) {
        return false;
    }
    // "_1" is preferred and "_8" is looked for only when it is absent. Finding neither is still a
    // success and leaves the picture fully opaque.
    mask_ = source.load_image(name + u"_1", screen_depth);
    if (!mask_) {
        mask_ = source.load_image(name + u"_8", alpha_mask_depth);
        has_alpha_ = static_cast<bool>(mask_);
    }
    return true;
}

bool PictureRep::rescale(HDC context, int factor) {
    const BITMAP facts = facts_of(color_);
    os::log() << "bmp: Width=" << facts.bmWidth << " Height=" << facts.bmHeight
              << " bmBitsPixel=" << facts.bmBitsPixel << " bmPlanes=" << facts.bmPlanes << "\n";
    // Taken before color_ is replaced, since get_size() reads color_. The mask below needs the
    // original size too.
    const kerno::Point size = get_size();
    color_ = enlarged(context, color_, size, factor);
    // Without a mask, success depends on the colours alone. If the colours are gone, this returns
    // false and the caller clears the rest.
    if (!color_ || !mask_) {
        return is_loaded();
    }
    const BITMAP mask_facts = facts_of(mask_);
    os::log() << "bitmap_info_a: bmBitsPixel=" << mask_facts.bmBitsPixel
              << " bmPlanes=" << mask_facts.bmPlanes << "\n";
    mask_ = enlarged(context, mask_, size, factor);
    return static_cast<bool>(mask_);
}

}  // namespace vestor
