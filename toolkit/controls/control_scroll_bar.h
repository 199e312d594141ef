#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/controls/control_button.h"
#include "toolkit/controls/control_panel.h"
#include "toolkit/controls/geometry.h"

namespace vestor {

/// Shows where a page lies within a range. Its ends move the page by a line, the spaces beside the
/// track by a page, and the track is dragged. The range, the page and the position are corrected
/// silently so that the page lies within the range.
class ControlScrollBar : public ControlPanel {
public:
    ControlScrollBar(Container& container, std::u16string_view id, CreationMode mode);

    /// The first value of the page.
    int get_scroll_position() const { return position_; }
    int get_page() const { return page_; }

    void set_position(int position) { update_position(position, false); }
    void scroll_by(std::int64_t distance) { update_position(position_ + distance, false); }
    void set_range(int min, int max);
    void set_page(int page);

    void set_rect(kerno::Point position, kerno::Point size) override;
    void refresh_skin() override;

protected:
    /// Raises `on_scroll`, after every change of the position.
    virtual void notify_scroll() { on_scroll(*this); }

private:
    /// One of the five parts. It acts when pressed, repeats while held, and never clicks.
    class Button final : public ControlButton {
    public:
        /// `kind_property` is the bar's property that names the part's skin kind.
        Button(ControlScrollBar& bar, std::u16string_view kind_property);

        void on_pointer_down(kerno::Point point, bool double_click) override;
        void on_pointer_move(kerno::Point point) override;
        void on_pointer_up(kerno::Point point, bool double_click) override;
        void on_timer() override;
        void click_at(const ClickEvent& /*event*/) override {}

    private:
        ControlScrollBar& bar_;
        kerno::Point grab_offset_;
        int ticks_before_repeat_ = 0;
    };

    void load_properties();
    void update_position(std::int64_t wanted, bool force_layout);
    void place_parts();
    void step(const Button& part);
    void drag_track(const Button& part, kerno::Point top_left);
    /// The length between the end parts, less the track's own borders. May be negative.
    int get_free_travel() const;
    std::int64_t span() const { return std::int64_t{max_} - min_; }

    Axis axis_;
    int min_part_length_ = 0;
    int max_part_length_ = 0;
    int min_ = 0;
    int max_ = 0;
    int page_ = 1;
    int position_ = 0;
    Button min_part_{*this, u"KindMin"};
    Button max_part_{*this, u"KindMax"};
    Button first_space_{*this, u"KindSpace"};
    Button second_space_{*this, u"KindSpace"};
    Button track_{*this, u"KindTrack"};
};

}  // namespace vestor
