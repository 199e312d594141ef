/*
 * Ties a Picture handle to the PictureRep that the cache shares among equal keys. Drawing and hit
 * testing turn position and size into two corners and pass the handle along, because the cuts and
 * the stretch flag belong to the handle and not to the shared rep.
 */
#include "toolkit/graphics/picture.h"

#include <string>

#include "toolkit/graphics/shared_cache.h"

namespace vestor {

using PictureCache = SharedCache<PictureKey, PictureRep>;

Picture::Picture(std::u16string_view source_path, std::u16string_view name, bool stretch, int scale)
    : stretch_(stretch) {
    const PictureKey key{std::u16string(source_path), std::u16string(name), scale};
    // The key is given twice: once to look up the cache and once to construct the rep if none is
    // alive.
    rep_ = PictureCache::acquire(key, key);
    // Inner and source corners coincide, so both borders are empty until a setter moves them. A
    // picture that did not load has size 0 by 0 here.
    inner_bottom_right_ = rep_->get_size();
    source_bottom_right_ = rep_->get_size();
}

void Picture::draw(const Canvas& canvas, kerno::Point position, kerno::Point size) const {
    if (rep_) {
        rep_->draw(canvas, position, position + size, *this);
    }
}

bool Picture::hit_test(kerno::Point point, kerno::Point position, kerno::Point size) const {
    // An empty handle counts as missed everywhere, in line with draw, which paints nothing for it.
    return !rep_ || rep_->is_transparent_at(point, position, position + size, *this);
}

}  // namespace vestor
