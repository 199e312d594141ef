#pragma once

#include <memory>
#include <string_view>

#include "foundation/kerno/point.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/picture_rep.h"

namespace vestor {

/// A cheap handle to a decoded picture, which all handles of the same key share, and the nine
/// slices that this handle cuts it into. UI thread only.
///
/// The source rectangle is the part that is shown. Between it and the inner rectangle lie the
/// borders: corners keep their size, while edges and centre are stretched or tiled.
class Picture {
public:
    Picture() = default;
    /// Shows the whole picture, without borders. `get_rep()->is_loaded()` tells if it was found.
    Picture(std::u16string_view source_path, std::u16string_view name, bool stretch, int scale = 1);

    /// Null for an empty handle.
    const PictureRep* get_rep() const { return rep_.get(); }

    kerno::Point get_source_top_left() const { return source_top_left_; }
    kerno::Point get_inner_top_left() const { return inner_top_left_; }
    kerno::Point get_inner_bottom_right() const { return inner_bottom_right_; }
    kerno::Point get_source_bottom_right() const { return source_bottom_right_; }
    bool get_stretch() const { return stretch_; }

    void set_source_top_left(kerno::Point point) { source_top_left_ = point; }
    void set_inner_top_left(kerno::Point point) { inner_top_left_ = point; }
    void set_inner_bottom_right(kerno::Point point) { inner_bottom_right_ = point; }
    void set_source_bottom_right(kerno::Point point) { source_bottom_right_ = point; }
    void set_stretch(bool stretch) { stretch_ = stretch; }

    kerno::Point get_size() const { return source_bottom_right_ - source_top_left_; }
    /// The left and top borders.
    kerno::Point get_border_min() const { return inner_top_left_ - source_top_left_; }
    /// The right and bottom borders.
    kerno::Point get_border_max() const { return source_bottom_right_ - inner_bottom_right_; }
    /// The smallest size at which the borders are drawn whole.
    kerno::Point get_border_size() const { return get_border_min() + get_border_max(); }

    void draw(const Canvas& canvas, kerno::Point position, kerno::Point size) const;

    /// True when `point` *misses* the picture drawn there: it is outside, or transparent.
    bool hit_test(kerno::Point point, kerno::Point position, kerno::Point size) const;

private:
    std::shared_ptr<const PictureRep> rep_;
    kerno::Point source_top_left_;
    kerno::Point inner_top_left_;
    kerno::Point inner_bottom_right_;
    kerno::Point source_bottom_right_;
    bool stretch_ = false;
};

}  // namespace vestor
