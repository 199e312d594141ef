/*
 * Runs a menu as a modal window over a stack of panels, the last of which takes the input. Opening
 * a submenu pushes a panel and closing it pops one. Choosing an enabled command stores it and
 * closes the window, which ends run() and lets track() return it; closed in another way, the
 * result stays 0.
 */
#include "platform/shell/menus/popup_menu.h"

#include <utility>

#include "platform/api/input.h"
#include "platform/graphics/rect.h"
#include "platform/shell/drawing/painter.h"
#include "platform/shell/shell.h"

namespace platform {

PopupMenu::PopupMenu(const Menu& items, POINT anchor, UINT flags) : ModalWindow(Kind::Overlay) {
    panels_.emplace_back(items).place_at(anchor, flags);
}

UINT PopupMenu::track() {
    run();
    return chosen_;
}

void PopupMenu::describe(ShellContents& contents) const {
    contents.menu = panels_.back().describe();
}

void PopupMenu::paint(Painter& painter) {
    constexpr Pixel veil = 0x80E3E7EE;
    // Outermost first, so that a submenu lies over its parent. The veil dims the levels that don't
    // take input.
    for (const MenuPanel& panel : panels_) {
        panel.paint(painter);
        if (&panel != &panels_.back()) {
            painter.fill(panel.area(), veil, large_radius());
        }
    }
}

void PopupMenu::on_key(WPARAM key) {
    switch (key) {
    case VK_RETURN: choose_selected(); break;
    case VK_RIGHT: open_submenu(); break;
    case VK_LEFT:
    case VK_BACK: close_submenu(); break;
    case VK_ESCAPE:
        if (!close_submenu()) {
            close();
        }
        break;
    case VK_TSOFT1:
    case VK_TSOFT2: close(); break;
    default: panels_.back().move_selection(key); break;
    }
    invalidate();
}

// Levels close until one contains the point, so a press on a parent's item closes the submenus
// above it and goes on as a press there. A press outside them all chooses nothing.
void PopupMenu::on_press(POINT point, bool second_of_double_tap) {
    while (!contains(panels_.back().area(), point)) {
        if (!close_submenu()) {
            close();
            return;
        }
    }
    on_hover(point);
    ModalWindow::on_press(point, second_of_double_tap);
}

void PopupMenu::on_hover(POINT point) {
    if (const Target item = target_at(point); item && panels_.back().select(*item)) {
        invalidate();
    }
}

void PopupMenu::on_tap(std::size_t target) {
    panels_.back().select(target);
    choose_selected();
}

void PopupMenu::choose_selected() {
    const MenuItem& item = panels_.back().selected_item();
    if (item.has_submenu()) {
        // Neither branch acts on a disabled item: open_submenu() checks that itself, and the menu
        // stays open.
        open_submenu();
    } else if (item.is_enabled()) {
        chosen_ = item.command;
        close();
    }
}

void PopupMenu::open_submenu() {
    const MenuItem& item = panels_.back().selected_item();
    const auto items = Shell::current()->menus().find(item.submenu);
    if (item.is_enabled() && items && MenuPanel::can_show(*items)) {
        // The panel is placed before it is pushed, because push_back() may move the parent it is
        // placed against. `item` refers into that parent too, and isn't used afterwards.
        MenuPanel panel(*items);
        panel.place_beside(panels_.back());
        panels_.push_back(std::move(panel));
        invalidate();
    }
}

bool PopupMenu::close_submenu() {
    if (panels_.size() == 1) {
        return false;
    }
    panels_.pop_back();
    invalidate();
    return true;
}

}  // namespace platform
