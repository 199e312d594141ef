/*
 * Draws a row of buttons along the bottom of the screen and turns taps and soft keys into
 * `WM_COMMAND` messages to the owner. Painting, hit testing and the description of the bar all
 * take their rectangles from `layout`, computed afresh each time, so they follow any change to the
 * buttons. A tap and a soft key both end in `on_tap`, which either uses the button's own command
 * or lets its drop-down supply one.
 */
#include "platform/shell/bars/button_bar.h"

#include <utility>

#include "platform/api/input.h"
#include "platform/api/menus.h"
#include "platform/graphics/rect.h"
#include "platform/shell/drawing/painter.h"

namespace platform {
namespace {

// A function rather than a constant, so that `dp` is evaluated at each use.
int padding() { return dp(10); }

Pixel text_color(const BarButton& button) {
    return button.enabled ? colors::bar_text : colors::bar_faint_text;
}

int tool_width(const BarButton& button) {
    if (button.is_separator) {
        return dp(5);
    }
    const int image_width = button.image ? button.image->width() : 0;
    return padding() + image_width + TextLayout(button.caption, fonts::label).width() + padding();
}

/// From the left, and narrower all round if they do not fit.
std::vector<RECT> lay_out_tools(const std::vector<BarButton>& buttons, const RECT& bar) {
    std::vector<RECT> areas;
    int total = 0;
    for (const BarButton& button : buttons) {
        areas.push_back(rect_at({total, 0}, tool_width(button), bar.bottom));
        total = areas.back().right;
    }
    // Both edges are scaled by the same formula, so neighbours still meet without gaps. With a
    // total of 300 on a bar of 240, a button from 100 to 200 ends up from 80 to 160.
    if (total > bar.right) {
        for (RECT& area : areas) {
            area.left = area.left * bar.right / total;
            area.right = area.right * bar.right / total;
        }
    }
    return areas;
}

}  // namespace

ButtonBar::ButtonBar(HWND owner, Layer layer, BarStyle style, std::vector<BarButton> buttons)
    : style_(style), buttons_(std::move(buttons)) {
    create({.area = screen_area(), .parent = owner, .traits = {.layer = layer}});
}

void ButtonBar::press_soft_key(WPARAM key) {
    if (const Target button = button_for(key)) {
        on_tap(*button);
    }
}

// Compares whole captions, and the first soft key wins if both say the same. Only the two buttons
// that the keys can reach are looked at.
WPARAM ButtonBar::soft_key_saying(std::u16string_view caption) const {
    for (const WPARAM key : {VK_TSOFT1, VK_TSOFT2}) {
        if (const Target button = button_for(key); button && buttons_[*button].caption == caption) {
            return key;
        }
    }
    return 0;
}

// Separators are left out, so positions in `contents.buttons` can differ from those in `buttons_`.
void ButtonBar::describe(ShellContents& contents) const {
    const std::vector<RECT> areas = layout();
    contents.buttons.clear();
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        if (!buttons_[index].is_separator) {
            contents.buttons.push_back({buttons_[index].caption, to_screen(areas[index])});
        }
    }
}

// Covers the strip between the work area's bottom and the screen's bottom, in screen coordinates.
RECT ButtonBar::screen_area() {
    const DeviceProfile& profile = screen_profile();
    return {0, profile.work_area().bottom, profile.width, profile.height};
}

void ButtonBar::paint(Painter& painter) {
    painter.fill(client_area(), colors::bar);
    const std::vector<RECT> areas = layout();
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        // A disabled button can be the pressed target, but it gets no highlight because tapping it
        // does nothing.
        if (is_pressed(index) && buttons_[index].enabled) {
            painter.fill(inset(areas[index], dp(2), dp(2)), colors::bar_pressed, small_radius());
        }
        if (style_ == BarStyle::Toolbar) {
            paint_tool(painter, index, areas[index]);
        } else if (!is_empty(areas[index])) {
            paint_soft_key(painter, index, areas[index]);
        }
    }
}

void ButtonBar::paint_soft_key(Painter& painter, std::size_t index, const RECT& area) const {
    const BarButton& button = buttons_[index];
    // Only the left half starts at 0, so its caption hugs the left screen edge and the other
    // caption the right one.
    painter.text(button.caption, fonts::label, inset(area, padding(), 0), text_color(button),
                 area.left == 0 ? Align::Left : Align::Right);
}

void ButtonBar::paint_tool(Painter& painter, std::size_t index, const RECT& area) const {
    const BarButton& button = buttons_[index];
    if (button.is_separator) {
        painter.fill(inset(area, dp(2), dp(6)), colors::bar_pressed);
        return;
    }
    // Less than the padding, so that a squeezed button gives that up before its caption.
    RECT box = inset(area, dp(3), 0);
    if (button.image) {
        const POINT position{area.left + padding(), (area.bottom - button.image->height()) / 2};
        painter.image(*button.image, position);
        // The caption is centred in what remains to the right of the image.
        box.left = position.x + button.image->width();
    }
    painter.text(button.caption, fonts::label, box, text_color(button), Align::Center);
}

TouchWindow::Target ButtonBar::target_at(POINT point) const {
    const std::vector<RECT> areas = layout();
    return find_target(areas.size(), point, [&](std::size_t index) { return areas[index]; });
}

void ButtonBar::on_tap(std::size_t target) {
    // A copy, because the owner may replace the buttons whenever it gets a message.
    const BarButton button = buttons_[target];
    if (!button.enabled || button.is_separator || !IsWindowEnabled(owner())) {
        return;
    }
    // The button's area is worked out before the owner hears of the drop-down, while `target`
    // still matches the current buttons.
    const int command = button.drop_down == HMENU{}
                            ? button.command
                            : track_drop_down(button, to_screen(layout()[target]));
    // Zero means that there is nothing to send, as when a drop-down is dismissed without a choice.
    if (command != 0) {
        SendMessageW(owner(), WM_COMMAND, command, static_cast<LPARAM>(handle()));
    }
}

// The owner gets `WM_INITMENUPOPUP` first, and synchronously, so it can fill or update the menu
// before it opens. `TPM_RETURNCMD` makes the choice come back as the result instead of as a
// message, which leaves the sending to `on_tap`.
int ButtonBar::track_drop_down(const BarButton& button, const RECT& area) const {
    SendMessageW(owner(), WM_INITMENUPOPUP, static_cast<WPARAM>(button.drop_down),
                 MAKELPARAM(button.command, 0));
    // A menu at the right edge is aligned by its right side, so that it extends into the screen.
    // Bottom alignment at the button's top makes it open upwards.
    const bool at_right_edge = area.right == screen_area().right;
    const UINT flags =
        TPM_RETURNCMD | TPM_BOTTOMALIGN | (at_right_edge ? TPM_RIGHTALIGN : TPM_LEFTALIGN);
    const int x = at_right_edge ? area.right : area.left;
    return static_cast<int>(TrackPopupMenuEx(button.drop_down, flags, x, area.top, owner()));
}

TouchWindow::Target ButtonBar::button_for(WPARAM soft_key) const {
    WPARAM key = VK_TSOFT1;
    for (std::size_t index = 0; index < buttons_.size() && key <= VK_TSOFT2; ++index) {
        // The key advances only on buttons that are not separators. With a separator, A and B in
        // the list, `VK_TSOFT1` finds index 1 and `VK_TSOFT2` index 2. The loop ends once both
        // keys are given out, so later buttons have no key.
        if (!buttons_[index].is_separator && key++ == soft_key) {
            return index;
        }
    }
    return std::nullopt;
}

std::vector<RECT> ButtonBar::layout() const {
    const RECT bar = client_area();
    if (style_ == BarStyle::Toolbar) {
        return lay_out_tools(buttons_, bar);
    }
    // Areas start out empty, and only the buttons that have a soft key get half of the bar each.
    // The result keeps one entry per button, so indexes match `buttons_`.
    std::vector<RECT> areas(buttons_.size());
    if (const Target left = button_for(VK_TSOFT1)) {
        areas[*left] = {0, 0, bar.right / 2, bar.bottom};
    }
    if (const Target right = button_for(VK_TSOFT2)) {
        areas[*right] = {bar.right / 2, 0, bar.right, bar.bottom};
    }
    return areas;
}

}  // namespace platform
