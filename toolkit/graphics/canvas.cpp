#include "toolkit/graphics/canvas.h"

#include "toolkit/graphics/rect.h"

namespace vestor {

CanvasImpl::CanvasImpl(HDC context, kerno::Point position, kerno::Point size)
    : context_(context), clips_{rect_at(position, size)} {
    apply_clip();
}

void CanvasImpl::push_clip(kerno::Point position, kerno::Point size) {
    clips_.push_back(intersection(clip(), rect_at(position, size)));
    apply_clip();
}

void CanvasImpl::pop_clip() {
    if (clips_.size() > 1) {
        clips_.pop_back();
    }
    apply_clip();
}

void CanvasImpl::fill_rect(kerno::Point position, kerno::Point size, Color color) const {
    const UniqueBrush brush(CreateSolidBrush(color.rgb()));
    FillRect(context_, rect_at(position, size), brush.get());
}

void CanvasImpl::apply_clip() const {
    SelectClipRgn(context_, nullptr);
    IntersectClipRect(context_, clip().left, clip().top, clip().right, clip().bottom);
}

}  // namespace vestor
