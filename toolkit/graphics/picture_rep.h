#pragma once

#include <string>

#include "foundation/kerno/nocopy.h"
#include "foundation/kerno/point.h"
#include "platform/api/gdi.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/picture_key.h"

namespace vestor {

class Picture;
class PictureSource;

/// One decoded picture at the scale of its key: its colours and perhaps a mask.
///
/// At scale 2 the art "logo_x2" is preferred to stretching "logo". The mask of a name is "name_1",
/// white where the picture is opaque, or else "name_8", whose grey is the alpha.
class PictureRep : kerno::Nocopy {
public:
    /// Loads at once, and never again.
    explicit PictureRep(PictureKey key);

    const PictureKey& get_key() const { return key_; }
    bool is_loaded() const { return static_cast<bool>(color_); }
    /// 0 by 0 when it is not loaded.
    kerno::Point get_size() const;

    HBITMAP get_color_bitmap() const { return color_.get(); }
    HBITMAP get_mask_bitmap() const { return mask_.get(); }

    /// Both lay the slices of `picture` over the rectangle.
    void draw(const Canvas& canvas, kerno::Point top_left, kerno::Point bottom_right,
              const Picture& picture) const;
    bool is_transparent_at(kerno::Point point, kerno::Point top_left, kerno::Point bottom_right,
                           const Picture& picture) const;

private:
    bool load_variant(const std::u16string& name, PictureSource& source);
    bool rescale(HDC context, int factor);

    PictureKey key_;
    UniqueBitmap color_;
    UniqueBitmap mask_;
    bool has_alpha_ = false;
};

}  // namespace vestor
