#include "toolkit/controls/control_picture.h"

#include <algorithm>

#include "toolkit/controls/alignment_names.h"

namespace vestor {
namespace {

double shrink_factor(int room, int length) {
    return std::clamp(static_cast<double>(room) / length, 0.0, 1.0);
}

/// The three values of either alignment put no half, one half or both halves of `spare` first.
template <class Alignment>
int offset_for(Alignment alignment, int spare) {
    return static_cast<int>(alignment) * spare / 2;
}

}  // namespace

using kerno::Point;

ControlPicture::ControlPicture(Container& container, std::u16string_view id, CreationMode mode)
    : ControlButton(container, id, mode) {
    ControlButton::set_want_focus(false);
    load_properties();
}

void ControlPicture::refresh_skin() {
    ControlButton::refresh_skin();
    load_properties();
}

void ControlPicture::load_properties() {
    picture_h_alignment_ = parse_h_alignment(get_string(u"PictureHAlignment"));
    picture_v_alignment_ = parse_v_alignment(get_string(u"PictureVAlignment"));
    picture_ = get_picture(u"Picture", picture_);
}

void ControlPicture::set_picture(const Picture& picture) {
    picture_ = picture;
    invalidate();
}

void ControlPicture::paint(Canvas& canvas, Point /*dirty_position*/, Point /*dirty_size*/) {
    const Point natural = picture_.get_size();
    if (natural.x <= 0 || natural.y <= 0) {
        return;
    }
    const Point room = get_size();
    const Point size =
        natural * std::min(shrink_factor(room.x, natural.x), shrink_factor(room.y, natural.y));
    const Point offset{offset_for(picture_h_alignment_, room.x - size.x),
                       offset_for(picture_v_alignment_, room.y - size.y)};
    picture_.draw(canvas, get_position() + offset, size);
}

}  // namespace vestor
