/*
 * Lays out, places, paints and navigates one level of an open menu. The constructor fixes the
 * first selection, the rows and the size; placing the panel then clamps it to the screen and
 * builds the scroller. So one of the place calls has to come before hit testing, keys or painting.
 * Rows are kept in a column that starts at 0, and the scroller turns them into screen coordinates,
 * either whole or cut to what is visible.
 */
#include "platform/shell/menus/menu_panel.h"

#include <algorithm>
#include <utility>

#include "platform/api/input.h"
#include "platform/graphics/rect.h"
#include "platform/shell/drawing/painter.h"
#include "platform/shell/widgets/touch_window.h"

namespace platform {
namespace {

int frame() { return dp(4); }
int text_margin() { return dp(12); }
int separator_height() { return dp(7); }
int mark_size() { return dp(14); }

RECT allowed_area() { return inset(screen_profile().work_area(), dp(4), dp(4)); }

/// Roomy, unless the screen is short or the menu would then have to scroll.
int item_height(const Menu& items) {
    // The height is first added up with roomy items: eight of them without separators take 2 * 4 +
    // 8 * 26 = 216 dp. If that is more than the allowed area, items get 23 dp, and the menu may
    // still have to scroll.
    const int roomy = dp(26);
    int height = 2 * frame();
    for (const MenuItem& item : items) {
        height += item.is_separator() ? separator_height() : roomy;
    }
    return has_tall_work_area() && height <= height_of(allowed_area()) ? roomy : dp(23);
}

/// What the chevron or the shortcut takes at the right of an item.
int trailer_width(const MenuItem& item) {
    if (item.has_submenu()) {
        return mark_size();
    }
    // The 12 dp keep the shortcut apart from the caption.
    return item.shortcut.empty() ? 0 : dp(12) + TextLayout(item.shortcut, fonts::caption).width();
}

int panel_width(const Menu& items, int indent) {
    int width = dp(112);
    for (const MenuItem& item : items) {
        const int caption = TextLayout(item.caption, fonts::body).width();
        width = std::max(width, indent + caption + trailer_width(item) + text_margin());
    }
    // The cap comes last and wins over the minimum, since move_to() needs a panel that fits the
    // allowed area.
    return std::min(width, width_of(allowed_area()));
}

struct ItemColors {
    Pixel highlight;
    Pixel text;
    Pixel check;
    Pixel trailer;
};

ItemColors colors_of(const MenuItem& item, bool selected) {
    using namespace colors;
    // Tested before the selection, so a disabled item that is selected gets a faint highlight
    // instead of the accent. The highlight colour of an unselected item isn't painted.
    if (!item.is_enabled()) {
        return {hairline, disabled_text, disabled_text, disabled_text};
    }
    return selected ? ItemColors{accent, surface, surface, surface}
                    : ItemColors{surface, text, accent, secondary_text};
}

}  // namespace

// An empty menu fails too, as all_of() holds for no items. Both cases must stay out of the
// constructor: neighbour() would divide by zero, or never find an item to stop at.
bool MenuPanel::can_show(const Menu& items) {
    return !std::ranges::all_of(items, &MenuItem::is_separator);
}

// The search for the first selection starts at the last item and steps down, which wraps to index
// 0 and passes over leading separators. It reads `items_`, so that member has to be initialized
// before `selected_`.
MenuPanel::MenuPanel(Menu items)
    : items_(std::move(items)),
      indent_(text_margin() + (std::ranges::any_of(items_, &MenuItem::is_checked) ? dp(16) : 0)),
      selected_(neighbour(items_.size() - 1, true)) {
    const int width = panel_width(items_, indent_);
    const int height = item_height(items_);
    int top = 0;
    for (const MenuItem& item : items_) {
        rows_.push_back(
            rect_at({0, top}, width, item.is_separator() ? separator_height() : height));
        top = rows_.back().bottom;
    }
    // Only the size counts here, as the position is set later. A menu taller than the allowed area
    // is cut to its height and scrolls.
    area_ = {0, 0, width, std::min(top + 2 * frame(), height_of(allowed_area()))};
}

void MenuPanel::place_at(POINT anchor, UINT flags) {
    // The end flag wins over the centre flag, and with neither the anchor is the left or top edge.
    // A panel 120 wide, aligned right at x = 200, starts at 80.
    const auto shift = [flags](int extent, UINT to_center, UINT to_end) {
        return (flags & to_end) != 0 ? extent : (flags & to_center) != 0 ? extent / 2 : 0;
    };
    move_to({anchor.x - shift(width_of(area_), TPM_CENTERALIGN, TPM_RIGHTALIGN),
             anchor.y - shift(height_of(area_), TPM_VCENTERALIGN, TPM_BOTTOMALIGN)});
}

void MenuPanel::place_beside(const MenuPanel& parent) {
    // The submenu goes to the side with more room, or right when both are equal, and overlaps the
    // parent by one frame. Its first row then lines up with the parent's item. Take an allowed
    // area from 4 to 236 and an item from 4 to 150, with a frame of 4: a panel 112 wide exceeds 86
    // + 8, so it starts below the item, and clamping moves its left edge from 146 to 124.
    const RECT allowed = allowed_area();
    const RECT item = parent.scroller_.place(parent.rows_[parent.selected_]);
    const int room_left = item.left - allowed.left;
    const int room_right = allowed.right - item.right;
    const bool overlaps = width_of(area_) > std::max(room_left, room_right) + 2 * frame();
    move_to({room_right >= room_left ? item.right - frame() : item.left + frame() - width_of(area_),
             overlaps ? item.bottom : item.top - frame()});
}

// The clamps need a lower bound no greater than the upper one, which holds because the constructor
// keeps the size within the allowed area.
void MenuPanel::move_to(POINT position) {
    const RECT allowed = allowed_area();
    const int width = width_of(area_);
    const int height = height_of(area_);
    area_ = rect_at({std::clamp(position.x, allowed.left, allowed.right - width),
                     std::clamp(position.y, allowed.top, allowed.bottom - height)},
                    width, height);
    // The viewport leaves out the frame at the top and bottom, so rows don't scroll over the
    // panel's rounded edge. The new scroller replaces the old one along with its position.
    scroller_ = Scroller(inset(area_, 0, frame()), rows_.back().bottom);
}

std::optional<std::size_t> MenuPanel::item_at(POINT point) const {
    return find_target(items_.size(), point, [this](std::size_t index) {
        // The empty rectangle keeps a separator from being hit, and so from being selected by
        // touch.
        return items_[index].is_separator() ? RECT{} : scroller_.visible(rows_[index]);
    });
}

bool MenuPanel::select(std::size_t index) { return std::exchange(selected_, index) != index; }

// Home looks downwards from the last item and End upwards from the first, so that separators at
// either end are skipped. A key without a meaning here returns before the scrolling.
void MenuPanel::move_selection(WPARAM key) {
    switch (key) {
    case VK_DOWN: selected_ = neighbour(selected_, true); break;
    case VK_UP: selected_ = neighbour(selected_, false); break;
    case VK_HOME:
    case VK_PRIOR: selected_ = neighbour(items_.size() - 1, true); break;
    case VK_END:
    case VK_NEXT: selected_ = neighbour(0, false); break;
    default: return;
    }
    scroller_.reveal(rows_[selected_]);
}

// Going up adds count - 1, as an unsigned index can't go below zero: from 0 among five items, (0 +
// 4) % 5 is 4. A lone selectable item leads back to itself.
std::size_t MenuPanel::neighbour(std::size_t index, bool downwards) const {
    const std::size_t count = items_.size();
    do {
        index = (index + (downwards ? 1 : count - 1)) % count;
    } while (items_[index].is_separator());
    return index;
}

void MenuPanel::paint(Painter& painter) const {
    painter.card(area_, large_radius());
    // Cuts off rows that are only partly in view, so they don't cover the frame.
    const Painter::Clip clip(painter, scroller_.viewport());
    for (std::size_t index = 0; index < items_.size(); ++index) {
        if (!is_empty(scroller_.visible(rows_[index]))) {
            paint_item(painter, index);
        }
    }
    scroller_.paint_thumb(painter);
}

void MenuPanel::paint_item(Painter& painter, std::size_t index) const {
    const MenuItem& item = items_[index];
    const RECT row = scroller_.place(rows_[index]);
    if (item.is_separator()) {
        const POINT start{row.left + text_margin(), (row.top + row.bottom) / 2};
        painter.fill(rect_at(start, width_of(row) - 2 * text_margin(), dp(1)), colors::hairline);
        return;
    }

    const ItemColors color = colors_of(item, index == selected_);
    if (index == selected_) {
        painter.fill(inset(row, frame(), 0), color.highlight, small_radius());
    }
    if (item.is_checked()) {
        const RECT gutter{row.left + frame(), row.top, row.left + indent_, row.bottom};
        painter.glyph(Glyph::Check, centered_square(gutter, mark_size()), color.check);
    }
    // The chevron's box reaches past the text margin to the frame: it runs from 26 to 4 dp before
    // the row's right edge, and the 14 dp mark sits in its middle.
    RECT box{row.left + indent_, row.top, row.right - text_margin(), row.bottom};
    if (item.has_submenu()) {
        const RECT end{box.right - mark_size(), row.top, row.right - frame(), row.bottom};
        painter.glyph(Glyph::Chevron, centered_square(end, mark_size()), color.trailer);
    } else {
        painter.text(item.shortcut, fonts::caption, box, color.trailer, Align::Right);
    }
    // Keeps a long caption from running into the chevron or shortcut.
    box.right -= trailer_width(item);
    painter.text(item.caption, fonts::body, box, color.text);
}

// Lists separators and items scrolled out of sight as well, each with just the visible part of its
// row.
std::vector<ShownMenuItem> MenuPanel::describe() const {
    std::vector<ShownMenuItem> shown;
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const MenuItem& item = items_[index];
        shown.push_back(
            {{item.caption, scroller_.visible(rows_[index]), index == selected_}, item.flags});
    }
    return shown;
}

}  // namespace platform
