#pragma once

#include "platform/api/types.h"

namespace platform {

class Painter;

/// Shows part of a column that may be taller than its viewport. The column's own coordinates have
/// (0, 0) at its top left.
class Scroller {
public:
    Scroller() = default;
    Scroller(const RECT& viewport, int content_height)
        : viewport_(viewport), content_height_(content_height) {}

    const RECT& viewport() const { return viewport_; }
    bool can_scroll() const { return hidden_height() > 0; }

    /// Where a part of the column is in the window now, and how much of that can be seen.
    RECT place(const RECT& part) const;
    RECT visible(const RECT& part) const;

    int offset() const { return offset_; }
    void scroll_to(int offset);
    /// Scrolls as little as it takes to show a part of the column, and a glimpse of its neighbours.
    void reveal(const RECT& part);

    /// How far a drag from `start` scrolls for each pixel that it goes down: the column follows
    /// the pointer, but at the right edge the thumb does.
    double drag_rate(POINT start) const;

    void paint_thumb(Painter& painter) const;

private:
    int hidden_height() const;

    RECT viewport_;
    int content_height_ = 0;
    int offset_ = 0;
};

}  // namespace platform
