/*
 * Follows one press from down to release and decides whether it taps a numbered target or drags
 * the scroller. `on_press` records the target and, where scrolling is possible, the starting
 * offset; `on_drag` judges both anew, and `on_release` runs it once more before a tap is reported.
 * A press that has begun to scroll cannot turn back into a tap.
 */
#include "platform/shell/widgets/touch_window.h"

#include <cstdlib>
#include <utility>

#include "platform/graphics/rect.h"
#include "platform/shell/drawing/theme.h"
#include "platform/shell/widgets/scroller.h"

namespace platform {

void TouchWindow::on_press(POINT point, bool /*second_of_double_tap*/) {
    const Scroller* column = scroller();
    const bool may_scroll = column && column->can_scroll() && contains(column->viewport(), point);
    start_ = point;
    start_offset_ = may_scroll ? std::optional(column->offset()) : std::nullopt;
    target_ = target_at(point);
    set_over_target(target_.has_value());
}

void TouchWindow::on_drag(POINT point) {
    set_over_target(!scroll_with(point) && target_ && target_at(point) == target_);
}

void TouchWindow::on_release(POINT point) {
    on_drag(point);
    // Copied before `on_cancel` clears the press, so `on_tap` runs with nothing pressed, and no
    // member is touched after it.
    const Target tapped = over_target_ ? target_ : std::nullopt;
    on_cancel();
    if (tapped) {
        on_tap(*tapped);
    }
}

void TouchWindow::on_cancel() {
    start_offset_.reset();
    scrolling_ = false;
    target_.reset();
    set_over_target(false);
}

bool TouchWindow::scroll_with(POINT point) {
    const int distance = point.y - start_.y;
    const int tremor = dp(6);
    // Once set it holds until the press is over, even if the pointer returns to its start. If
    // `dp(6)` gives 6, a distance of 6 is still a tap and 7 scrolls.
    scrolling_ = start_offset_ && (scrolling_ || std::abs(distance) > tremor);
    if (scrolling_) {
        Scroller& column = *scroller();
        // Reckoned from where the press began, not from the last point, so the cast's rounding
        // does not add up over a drag.
        column.scroll_to(*start_offset_ + static_cast<int>(distance * column.drag_rate(start_)));
        on_scrolled();
    }
    return scrolling_;
}

void TouchWindow::set_over_target(bool over) {
    if (std::exchange(over_target_, over) != over) {
        invalidate();
    }
}

std::optional<std::size_t> find_target(std::size_t count, POINT point,
                                       const std::function<RECT(std::size_t)>& area_of) {
    for (std::size_t index = 0; index < count; ++index) {
        if (contains(area_of(index), point)) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace platform
