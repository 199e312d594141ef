#include "toolkit/forms/form_impl.h"

#include <cstring>
#include <string>
#include <utility>

#include "foundation/os/application.h"
#include "foundation/os/log.h"
#include "platform/api/shell.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/form_messages.h"
#include "toolkit/menus/menu_manager_impl_pocket.h"
#include "toolkit/menus/menu_manager_impl_smartphone.h"

namespace vestor {
namespace {

constexpr int class_icon_id = 116;
/// Messages reach a form through the subclass, so the class itself has nothing to add.
constexpr WNDPROC class_window_proc = DefWindowProcW;

std::unique_ptr<MenuManagerImpl> create_menu_bar() {
    if (is_smartphone()) {
        return std::make_unique<MenuManagerImplSmartphone>();
    }
    return std::make_unique<MenuManagerImplPocket>(has_soft_keys());
}

/// Registering the class again does no harm.
void register_form_class(const os::Application& application) {
    RegisterClassW({.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                    .lpfnWndProc = class_window_proc,
                    .hInstance = application.hinstance(),
                    .hIcon = LoadIconW(application.hinstance(), class_icon_id),
                    .lpszClassName = application.class_name()});
}

HWND create_form_window(HWND owner) {
    const os::Application& application = *os::Application::instance();
    register_form_class(application);
    DWORD style = WS_VISIBLE | WS_CLIPCHILDREN;
    if (owner != HWND{}) {
        style |= WS_POPUP;
    } else if (!is_smartphone()) {
        style |= WS_SYSMENU;
    }
    const HWND window =
        CreateWindowExW(0, application.class_name(), u"Loading...", style, CW_USEDEFAULT, 0,
                        CW_USEDEFAULT, 0, owner, application.hinstance());
    UpdateWindow(window);
    return window;
}

void log_focus_change(HWND window, bool gained, WPARAM wparam) {
    if (!is_smartphone()) {
        return;
    }
    const char* const message = gained ? "WM_SETFOCUS" : "WM_KILLFOCUS";
    const auto other = static_cast<HWND>(wparam);
    const HWND parent = GetParent(other);
    os::log() << message << " hwnd=" << window << (gained ? " old_hwnd=" : " new_hwnd=") << other
              << " par=" << parent << "\n"
              << message << (gained ? " from " : " to ")
              << (parent == window ? "us\n" : "another app\n");
}

/// These can come while the form's controls are half built, or have nothing to do with menus.
bool skips_menu_update(UINT message) {
    return message == WM_SETFOCUS || message == WM_PAINT || message == WM_CLOSE ||
           message == WM_ERASEBKGND || message == WM_IME_COMPOSITION;
}

bool foreground_if_owned(HWND window, LPARAM owner) {
    if (!IsWindowEnabled(window) || GetParent(window) != static_cast<HWND>(owner)) {
        return true;
    }
    SetForegroundWindow(window);
    return false;
}

}  // namespace

FormImpl::FormImpl(HWND owner_window)
    : menu_bar_(create_menu_bar()),
      window_(create_form_window(owner_window)),
      painter_(window_.get()) {
    attach(get_window());
}

FormImpl::~FormImpl() { detach(); }

void FormImpl::menus_changed() {
    menu_bar_->mark_dirty();
    // Only a message of this window updates the bar, and the change may come from another's.
    if (!std::exchange(menu_update_posted_, true)) {
        PostMessageW(get_window(), WM_NULL, 0, 0);
    }
}

void FormImpl::update_menus() {
    if (form_->has_menu_main()) {
        menu_bar_->update(*form_);
    }
}

void FormImpl::bring_to_foreground() const {
    if (IsWindowEnabled(get_window())) {
        SetForegroundWindow(get_window());
    } else {
        EnumWindows(foreground_if_owned, static_cast<LPARAM>(get_window()));
    }
}

LRESULT FormImpl::on_window_message(UINT message, WPARAM wparam, LPARAM lparam, bool& pass_on) {
    if (form_ == nullptr) {
        return 0;
    }
    const std::optional<LRESULT> result = handle(message, wparam, lparam);
    if (!skips_menu_update(message)) {
        update_menus();
    }
    pass_on = !result;
    return result.value_or(0);
}

std::optional<LRESULT> FormImpl::handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_PAINT: painter_.paint(*form_); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_CLOSE: on_close(); return 0;
    case WM_SETFOCUS: log_focus_change(get_window(), true, wparam); return 0;
    case WM_KILLFOCUS: log_focus_change(get_window(), false, wparam); break;
    case WM_ACTIVATE:
        if (on_activate(wparam != WA_INACTIVE)) {
            return 0;
        }
        break;
    case WM_SIZE: on_size(wparam, lparam); break;
    case WM_WININICHANGE:
    case setting_changed_message: on_setting_changed(wparam); break;
    case WM_COPYDATA: on_copy_data(*from_lparam<const COPYDATASTRUCT>(lparam)); break;
    case WM_COMMAND: menu_bar_->on_command(*form_, wparam); break;
    case WM_INITMENUPOPUP: menu_bar_->on_init_menu_popup(*form_, wparam, lparam); break;
    case WM_HOTKEY: menu_bar_->on_hotkey(*form_, wparam, lparam); break;
    case WM_TIMER: form_->on_timer(static_cast<int>(wparam)); break;
    case WM_NULL: menu_update_posted_ = false; break;
    case closed_message: closed_ = true; break;
    default: input_.handle(*form_, message, wparam, lparam);
    }
    return std::nullopt;
}

void FormImpl::on_size(WPARAM kind, LPARAM size) {
    if (kind != SIZE_MINIMIZED) {
        const auto [width, height] = MAKEPOINT(size);
        form_->set_rect({}, {width, height});
        painter_.invalidate_all();
    }
}

bool FormImpl::on_activate(bool active) {
    os::log() << (active ? "WM_ACTIVATE\n" : "WM_ACTIVATE WA_INACTIVE\n");
    if (is_smartphone()) {
        return active && form_->on_activate();
    }
    form_->set_active(active);
    if (active) {
        form_->place();
        menu_bar_->set_visible(IsWindowVisible(get_window()));
    }
    return false;
}

void FormImpl::on_close() {
    os::log() << long{GetTickCount()} << " WM_CLOSE received\n";
    if (!form_->can_close()) {
        return;
    }
    PostMessageW(get_window(), closed_message, 0, 0);
    if (const HWND owner = GetParent(get_window()); owner != HWND{}) {
        SetForegroundWindow(owner);
    }
    ShowWindow(get_window(), SW_HIDE);
}

void FormImpl::on_setting_changed(WPARAM setting) {
    if (setting == SETTINGCHANGE_RESET || setting == SPI_SETWORKAREA) {
        form_->on_command(u"#ScreenResolution#");
        form_->place();
    } else if (setting == SPI_SETSIPINFO) {
        form_->place();
    }
}

void FormImpl::on_copy_data(const COPYDATASTRUCT& data) {
    if (data.dwData != 0) {
        return;
    }
    // The sender's bytes need not be aligned for characters.
    std::u16string text(data.cbData / sizeof(char16_t), u'\0');
    if (!text.empty()) {
        std::memcpy(text.data(), data.lpData, text.size() * sizeof(char16_t));
    }
    form_->on_instance_message(text);
}

}  // namespace vestor
