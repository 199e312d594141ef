#pragma once

#include <string_view>

#include "toolkit/controls/control_progress_base.h"
#include "toolkit/controls/geometry.h"

namespace vestor {

/// A progress bar or a slider: a filled part, and a track at the value.
class ControlProgress : public ControlProgressBase {
public:
    /// The value 0 lies at the first-named end. A skin's other numbers draw only the background.
    enum class Orientation { TopToBottom, RightToLeft, BottomToTop, LeftToRight };

    ControlProgress(Container& container, std::u16string_view id, CreationMode mode);

    /// The value that puts the track's centre at `point`.
    double value_at(kerno::Point point) const override;
    void paint(Canvas& canvas, kerno::Point dirty_position, kerno::Point dirty_size) override;
    void refresh_skin() override;

private:
    void load_properties();
    void paint_bar(const Canvas& canvas) const;
    /// The part of the bar that is left of or above the track.
    Box fill_rect() const;
    Box track_rect() const;
    bool has_known_orientation() const;
    bool is_reversed() const;
    Axis axis() const;
    /// How far the track can move.
    int travel() const { return axis().along(get_size()) - track_size_; }

    Picture progress_;
    Orientation orientation_ = Orientation::LeftToRight;
    int track_size_ = 0;
};

}  // namespace vestor
