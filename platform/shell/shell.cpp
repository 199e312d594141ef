/*
 * Tracks the bars, modal windows, notice and input panel around the program, and decides which
 * window gets a key. Windows register themselves here, and a change of the active window drops
 * stale handles and brings the title, Done button and menu bars in line with it. Key routing tries
 * Done for Ctrl+Enter first, then leaves modal windows their keys, then tries Back and the bars'
 * buttons, and otherwise returns the key unchanged.
 */
#include "platform/shell/shell.h"

#include <functional>

#include "platform/api/input.h"
#include "platform/api/shell.h"
#include "platform/shell/bars/input_panel.h"
#include "platform/shell/bars/menu_bar_window.h"
#include "platform/shell/bars/title_bar.h"
#include "platform/shell/drawing/theme.h"
#include "platform/shell/edit/edit_window.h"
#include "platform/shell/screens/notice_window.h"
#include "platform/shell/screens/screen.h"
#include "platform/shell/widgets/modal_window.h"
#include "platform/windows/window_manager.h"

namespace platform {
namespace {

Shell* current_shell = nullptr;

bool is_soft_key(WPARAM key) { return key == VK_TSOFT1 || key == VK_TSOFT2; }

bool is_back_key(WPARAM key) {
    return screen_profile().is_smartphone() && (key == VK_TBACK || key == VK_BACK);
}

MSG back_hotkey(HWND window, const MSG& key) {
    // WM_HOTKEY carries the modifiers in the low word of its last parameter and the key in the
    // high word. A release is told from a press by MOD_KEYUP alone.
    return {window, WM_HOTKEY, VK_TBACK,
            MAKELPARAM(key.message == WM_KEYUP ? MOD_KEYUP : 0, VK_TBACK)};
}

}  // namespace

Shell::Shell()
    : title_bar_(std::make_unique<TitleBar>()),
      blank_bar_(std::make_unique<ButtonBar>(HWND{}, Layer::Bars, BarStyle::SoftKeys,
                                             std::vector<BarButton>{})) {
    // `Shell::current()` is still null while the two bars above are built. The window manager gets
    // its pointer last, once everything that its hooks use is ready.
    current_shell = this;
    EditWindow::register_class();
    WindowManager::current()->set_shell(this);
}

Shell::~Shell() {
    // Members are destroyed after this body, so the window manager has to let go of the shell
    // before the bars disappear.
    WindowManager::current()->set_shell(nullptr);
    current_shell = nullptr;
}

Shell* Shell::current() { return current_shell; }

ShellContents Shell::contents() const {
    ShellContents contents;
    // From the bottom layer to the top: each later window overwrites what it covers, so the
    // innermost modal window has the last word.
    title_bar_->describe(contents);
    if (const MenuBarWindow* bar = menu_bar_of(GetForegroundWindow())) {
        bar->describe(contents);
    }
    for (const ModalWindow* window : modal_windows_) {
        // A closed modal window is hidden but stays in the list until its destructor runs.
        if (IsWindowVisible(window->handle())) {
            window->describe(contents);
        }
    }
    if (const auto* notice = window_as<NoticeWindow>(notice_.get())) {
        notice->describe(contents);
    }
    return contents;
}

void Shell::add_modal_window(const ModalWindow& window) {
    // Called from the constructor of `ModalWindow`, when the derived part does not exist yet. Only
    // the address may be kept here; no virtual function of the window may be called.
    modal_windows_.push_back(&window);
    notice_.reset();
}

void Shell::add_menu_bar(HWND bar) {
    menu_bars_.push_back(bar);
    // The bar's owner may be active already, in which case no change of window would come to show
    // the bar.
    on_active_window_changed();
}

void Shell::set_done_button(HWND window, bool shown) {
    if (shown) {
        windows_with_done_button_.insert(window);
    } else {
        windows_with_done_button_.erase(window);
    }
    on_active_window_changed();
}

void Shell::set_input_panel(bool up) {
    // Asking for the present state again sends the program no messages.
    if (up == is_input_panel_up()) {
        return;
    }
    // Changes before the messages go out, so that a window which answers by calling `SHSipInfo`
    // reads the new state.
    input_panel_ = up ? std::make_unique<InputPanel>() : nullptr;
    for (const HWND window : WindowManager::current()->program_windows()) {
        PostMessageW(window, WM_WININICHANGE, SPI_SETSIPINFO, 0);
    }
}

void Shell::show_notice(std::u16string_view text) {
    // The new notice is built before the old one is let go.
    notice_.reset(WindowObject::give_to_window(std::make_unique<NoticeWindow>(text)));
}

void Shell::on_active_window_changed() {
    // Comes first, so that the title and the bars below are worked out from live windows only.
    std::erase_if(menu_bars_, std::not_fn(window_exists));
    std::erase_if(windows_with_done_button_, std::not_fn(window_exists));

    const HWND active = GetForegroundWindow();
    title_bar_->show(window_text(active),
                     windows_with_done_button_.contains(active) ? active : HWND{});
    for (const HWND handle : menu_bars_) {
        if (auto* bar = window_as<MenuBarWindow>(handle)) {
            bar->set_active(bar->owner() == active);
        }
    }
}

MSG Shell::route_key(HWND screen, const MSG& key) {
    if (key.wParam == VK_RETURN) {
        // Its release goes where the last press of Enter went, even when Ctrl is let go first.
        if (key.message == WM_KEYDOWN) {
            // GetKeyState is negative while a key is down. With Ctrl down, Enter down, Ctrl up,
            // Enter up, the flag stays true for the release, so Done gets both halves of the
            // press.
            enter_is_done_ = GetKeyState(VK_CONTROL) < 0;
        }
        if (enter_is_done_) {
            return route_done(screen, key);
        }
    }
    // Modal windows handle soft keys and Back themselves, so the program's bars must not take
    // them.
    if (window_as<ModalWindow>(screen)) {
        return key;
    }
    const MenuBarWindow* menu_bar = menu_bar_of(screen);
    // Asked before the bar's buttons, so a program that overrides Back gets the hotkey even if a
    // button would match the key.
    if (is_back_key(key.wParam) && menu_bar && menu_bar->overrides_back()) {
        return back_hotkey(screen, key);
    }
    if (const HWND bar = bar_for_key(menu_bar, key.wParam); bar != HWND{}) {
        return {bar, key.message, key.wParam, key.lParam};
    }
    return key;
}

const MenuBarWindow* Shell::menu_bar_of(HWND window) const {
    for (const HWND handle : menu_bars_) {
        // Hidden bars are passed over, so the first visible bar of the window counts.
        if (GetParent(handle) == window && IsWindowVisible(handle)) {
            return window_as<MenuBarWindow>(handle);
        }
    }
    return nullptr;
}

HWND Shell::bar_for_key(const MenuBarWindow* menu_bar, WPARAM key) const {
    if (menu_bar && menu_bar->has_button_for(key)) {
        return menu_bar->handle();
    }
    // A toolbar has no key for Done: a soft key that it leaves free stands in.
    return is_soft_key(key) && title_bar_->has_done_button() ? title_bar_->handle() : HWND{};
}

MSG Shell::route_done(HWND screen, const MSG& key) const {
    // Never the action key: it would dial, open a contact or move the caret.
    if (const auto* page = window_as<Screen>(screen)) {
        if (const WPARAM soft_key = page->done_key()) {
            return {screen, key.message, soft_key, 0};
        }
    } else if (!window_as<ModalWindow>(screen) && title_bar_->has_done_button()) {
        // The title bar gets Enter itself, whereas a page gets the soft key that stands for Done.
        return {title_bar_->handle(), key.message, key.wParam, 0};
    }
    return {};
}

}  // namespace platform
