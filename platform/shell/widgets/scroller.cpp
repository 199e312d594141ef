/*
 * Maps a tall column into a smaller viewport by one offset, and draws a thumb for it. Offset
 * changes pass through `scroll_to`, which keeps them between 0 and the hidden height.
 */
#include "platform/shell/widgets/scroller.h"

#include <algorithm>

#include "platform/graphics/rect.h"
#include "platform/shell/drawing/painter.h"

namespace platform {

RECT Scroller::place(const RECT& part) const {
    return moved(part, {viewport_.left, viewport_.top - offset_});
}

RECT Scroller::visible(const RECT& part) const { return intersection(place(part), viewport_); }

void Scroller::scroll_to(int offset) { offset_ = std::clamp(offset, 0, hidden_height()); }

void Scroller::reveal(const RECT& part) {
    const int glimpse = dp(14);
    // With a viewport 100 high, a glimpse of 14 and offset 0, a part from 120 to 150 scrolls to
    // 64. The second step wins if the part is too tall, so its top shows.
    scroll_to(std::max(offset_, part.bottom + glimpse - height_of(viewport_)));
    scroll_to(std::min(offset_, part.top - glimpse));
}

double Scroller::drag_rate(POINT start) const {
    const bool on_thumb = start.x >= viewport_.right - dp(8);
    // For content of 400 in a viewport of 100, each pixel of thumb travel scrolls 4.
    return on_thumb ? static_cast<double>(content_height_) / height_of(viewport_) : -1.0;
}

void Scroller::paint_thumb(Painter& painter) const {
    if (!can_scroll()) {
        return;
    }
    const RECT track = inset(viewport_, dp(1), dp(3));
    const int width = dp(3);
    const int length = std::max(dp(16), height_of(track) * height_of(viewport_) / content_height_);
    // Cannot divide by zero, as `can_scroll` was checked above.
    const double progress = static_cast<double>(offset_) / hidden_height();
    const int top = track.top + static_cast<int>((height_of(track) - length) * progress);
    painter.fill(rect_at({track.right - width, top}, width, length), colors::scroll_thumb, width);
}

int Scroller::hidden_height() const { return std::max(0, content_height_ - height_of(viewport_)); }

}  // namespace platform
