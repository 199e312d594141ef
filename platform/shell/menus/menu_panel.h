#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/shell/menus/menu.h"
#include "platform/shell/shell_contents.h"
#include "platform/shell/widgets/scroller.h"

namespace platform {

/// One level of an open menu, in screen coordinates. It stays within the work area and scrolls when
/// it is too long. One item is always selected, and never a separator.
class MenuPanel {
public:
    /// False when there is nothing to select.
    static bool can_show(const Menu& items);

    explicit MenuPanel(Menu items);

    /// Aligns the panel to a point by the `TPM_` flags.
    void place_at(POINT anchor, UINT flags);
    /// Puts it next to the selected item of `parent`, or without room for that, just below.
    void place_beside(const MenuPanel& parent);

    const RECT& area() const { return area_; }
    Scroller& scroller() { return scroller_; }

    const MenuItem& selected_item() const { return items_[selected_]; }
    std::optional<std::size_t> item_at(POINT point) const;
    /// False when the item was selected already.
    bool select(std::size_t index);
    /// Up and Down wrap around; Home, End and the page keys go to the ends. Others do nothing.
    void move_selection(WPARAM key);

    void paint(Painter& painter) const;
    std::vector<ShownMenuItem> describe() const;

private:
    void move_to(POINT position);
    /// The next item after `index` that is no separator, wrapping around.
    std::size_t neighbour(std::size_t index, bool downwards) const;
    void paint_item(Painter& painter, std::size_t index) const;

    Menu items_;
    /// Where the captions begin, which is further in when there are check marks.
    int indent_;
    /// In the scroller's column.
    std::vector<RECT> rows_;
    RECT area_;
    Scroller scroller_;
    std::size_t selected_;
};

}  // namespace platform
