#pragma once

#include <vector>

#include "platform/shell/menus/menu_panel.h"
#include "platform/shell/widgets/modal_window.h"

namespace platform {

/// An open menu with its open submenus.
///
/// Enter chooses; Right opens a submenu too. Left and Backspace close a submenu, Esc the innermost
/// level, and a soft key or a press outside closes everything.
class PopupMenu : public ModalWindow {
public:
    /// `MenuPanel::can_show` holds for the items; `flags` are the `TPM_` alignments.
    PopupMenu(const Menu& items, POINT anchor, UINT flags);

    /// Returns the chosen item's command, or 0.
    UINT track();

    void describe(ShellContents& contents) const override;

private:
    void paint(Painter& painter) override;
    void on_key(WPARAM key) override;
    void on_press(POINT point, bool second_of_double_tap) override;
    void on_hover(POINT point) override;
    Target target_at(POINT point) const override { return panels_.back().item_at(point); }
    void on_tap(std::size_t target) override;
    Scroller* scroller() override { return &panels_.back().scroller(); }

    void choose_selected();
    void open_submenu();
    /// False when only the outermost level is open.
    bool close_submenu();

    /// Outermost first; never empty.
    std::vector<MenuPanel> panels_;
    UINT chosen_ = 0;
};

}  // namespace platform
