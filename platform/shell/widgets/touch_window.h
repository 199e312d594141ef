#pragma once

#include <cstddef>
#include <optional>

#include "platform/shell/widgets/shell_window.h"

namespace platform {

class Scroller;

/// Turns the pointer into taps on numbered targets, and into scrolling where it drags.
class TouchWindow : public ShellWindow {
protected:
    using Target = std::optional<std::size_t>;

    virtual Target target_at(POINT point) const = 0;
    /// The pointer went down and came up on the same target, without scrolling.
    virtual void on_tap(std::size_t target) = 0;

    virtual Scroller* scroller() { return nullptr; }
    virtual void on_scrolled() { invalidate(); }

    /// Whether letting go now would tap the target.
    bool is_pressed(std::size_t target) const { return over_target_ && target_ == target; }

    void on_press(POINT point, bool second_of_double_tap) override;

private:
    void on_drag(POINT point) final;
    void on_release(POINT point) final;
    void on_cancel() final;

    bool scroll_with(POINT point);
    void set_over_target(bool over);

    POINT start_;
    /// Set while the press may scroll.
    std::optional<int> start_offset_;
    bool scrolling_ = false;
    Target target_;
    bool over_target_ = false;
};

/// The first of `count` targets whose `area_of` holds the point.
std::optional<std::size_t> find_target(std::size_t count, POINT point,
                                       const std::function<RECT(std::size_t)>& area_of);

}  // namespace platform
