#pragma once

#include <string_view>

#include "toolkit/controls/control_panel.h"
#include "toolkit/controls/control_scroll_bar.h"
#include "toolkit/controls/geometry.h"

namespace vestor {

/// A panel with two scroll bars, of the skin kinds that "KindScroll" and "KindHScroll" name. A
/// derived class supplies the content and gives the bars their ranges.
class ControlPanelAutoScroll : public ControlPanel {
public:
    ControlPanelAutoScroll(Container& container, std::u16string_view id, CreationMode mode);

    ControlScrollBar& vertical_bar() { return vertical_bar_; }
    const ControlScrollBar& vertical_bar() const { return vertical_bar_; }
    ControlScrollBar& horizontal_bar() { return horizontal_bar_; }
    const ControlScrollBar& horizontal_bar() const { return horizontal_bar_; }

    void refresh_skin() override;

protected:
    /// Shows the bars that `content_size` calls for, and gives `content` the room that they and the
    /// borders leave.
    void layout_client(Control& content, kerno::Point content_size);
    /// Puts the bars beside that room.
    void place_scroll_bars();

private:
    void read_scroll_properties();

    Box client_;
    int scroll_width_ = 0;
    int scroll_height_ = 0;
    kerno::Point border_min_;
    kerno::Point border_max_;
    kerno::Point scroll_border_min_;
    kerno::Point scroll_border_max_;
    ControlScrollBar vertical_bar_;
    ControlScrollBar horizontal_bar_;
};

}  // namespace vestor
