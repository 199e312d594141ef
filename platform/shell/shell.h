#pragma once

#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "platform/api/windows.h"
#include "platform/kernel/handle_table.h"
#include "platform/shell/menus/menu.h"
#include "platform/shell/shell_contents.h"
#include "platform/windows/shell_hooks.h"

namespace platform {

class ButtonBar;
class InputPanel;
class MenuBarWindow;
class ModalWindow;
class TitleBar;

/// The device's own furniture around the program: the bars, the menus and the input panel.
///
/// One at a time; UI thread only. Needs the graphics and the window manager while it lives.
class Shell final : private ShellHooks {
public:
    Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    ~Shell();

    /// Null while no device is up.
    static Shell* current();

    ShellContents contents() const;

    HandleTable<HMENU, Menu>& menus() { return menus_; }

    /// Takes the notice away, which would hide the window's items or buttons.
    void add_modal_window(const ModalWindow& window);
    void remove_modal_window(const ModalWindow& window) { std::erase(modal_windows_, &window); }

    /// From now on the bar shows whenever its owner is active.
    void add_menu_bar(HWND bar);
    void set_done_button(HWND window, bool shown);

    bool is_input_panel_up() const { return input_panel_ != nullptr; }
    /// Tells the program's windows of a change.
    void set_input_panel(bool up);

    void show_notice(std::u16string_view text);

private:
    void on_active_window_changed() override;
    MSG route_key(HWND screen, const MSG& key) override;

    /// Null when the window has no bar that is shown.
    const MenuBarWindow* menu_bar_of(HWND window) const;
    /// The bar that a key presses a button of, or null.
    HWND bar_for_key(const MenuBarWindow* menu_bar, WPARAM key) const;
    /// Ctrl+Enter: the screen's Done, or nothing where it offers none.
    MSG route_done(HWND screen, const MSG& key) const;

    HandleTable<HMENU, Menu> menus_;
    std::unique_ptr<TitleBar> title_bar_;
    /// Lies beneath the program's bars, and shows when none of them does.
    std::unique_ptr<ButtonBar> blank_bar_;
    std::unique_ptr<InputPanel> input_panel_;
    UniqueWindow notice_;
    /// Outermost first.
    std::vector<const ModalWindow*> modal_windows_;

    // The program destroys these windows, so some of the handles may be stale.
    std::vector<HWND> menu_bars_;
    std::set<HWND> windows_with_done_button_;
    /// Whether the Enter that is down went down with Ctrl.
    bool enter_is_done_ = false;
};

}  // namespace platform
