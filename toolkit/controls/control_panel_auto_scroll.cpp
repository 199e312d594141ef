#include "toolkit/controls/control_panel_auto_scroll.h"

namespace vestor {

using kerno::Point;

ControlPanelAutoScroll::ControlPanelAutoScroll(Container& container, std::u16string_view id,
                                               CreationMode mode)
    : ControlPanel(container, id, mode),
      vertical_bar_(children(), get_string(u"KindScroll"), CreationMode::FromKind),
      horizontal_bar_(children(), get_string(u"KindHScroll"), CreationMode::FromKind) {
    vertical_bar_.set_want_focus(false);
    horizontal_bar_.set_want_focus(false);
    read_scroll_properties();
}

void ControlPanelAutoScroll::refresh_skin() {
    ControlPanel::refresh_skin();
    read_scroll_properties();
}

void ControlPanelAutoScroll::read_scroll_properties() {
    scroll_width_ = bounded_length(get_int_scaled(u"ScrollWidth"));
    scroll_height_ = bounded_length(get_int_scaled(u"ScrollHeight", scroll_width_));
    border_min_ = get_point(u"BorderMin");
    border_max_ = get_point(u"BorderMax", border_min_);
    scroll_border_min_ = get_point(u"ScrollBorderMin");
    scroll_border_max_ = get_point(u"ScrollBorderMax", scroll_border_min_);
}

void ControlPanelAutoScroll::layout_client(Control& content, Point content_size) {
    const Point bar_room =
        scroll_border_min_ + scroll_border_max_ + Point{scroll_width_, scroll_height_};
    client_ = Box{get_position(), get_size()}.inset(border_min_, border_max_);

    const bool too_high = content_size.y > client_.size.y;
    const bool horizontal = content_size.x > client_.size.x - (too_high ? bar_room.x : 0);
    if (horizontal) {
        client_.size.y -= bar_room.y;
    }
    const bool vertical = too_high || content_size.y > client_.size.y;
    if (vertical) {
        client_.size.x -= bar_room.x;
    }

    content.set_rect(client_.position, client_.size);
    vertical_bar_.set_visible(vertical);
    horizontal_bar_.set_visible(horizontal);
}

void ControlPanelAutoScroll::place_scroll_bars() {
    const Box inner = client_.inset(scroll_border_min_, scroll_border_max_);
    vertical_bar_.set_rect(inner.position + Point{client_.size.x, 0},
                           {scroll_width_, inner.size.y});
    horizontal_bar_.set_rect(inner.position + Point{0, client_.size.y},
                             {inner.size.x, scroll_height_});
}

}  // namespace vestor
