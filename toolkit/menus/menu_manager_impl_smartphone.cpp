/*
 * Connects the two soft keys and the Back key to the form. Filling the bar uses just the captions
 * of the composed keys; a press composes its key again, so it acts on the items as they are at
 * that moment. Back arrives as a hotkey message, once for the press and once for the release. The
 * form's answer to the press is kept in `want_to_go_back_` until the release acts on it.
 */
#include "toolkit/menus/menu_manager_impl_smartphone.h"

#include <array>
#include <utility>

#include "foundation/kerno/characters.h"
#include "foundation/os/log.h"
#include "platform/api/input.h"
#include "platform/api/libraries.h"
#include "platform/api/shell.h"
#include "toolkit/forms/form.h"
#include "toolkit/menus/popup_menu.h"

namespace vestor {
namespace {

bool edit_has_focus() {
    // Holds nine characters and the terminator. That is enough for both names, and a longer class
    // name cut to nine characters equals neither.
    std::array<char16_t, 10> buffer{};
    GetClassNameW(GetFocus(), buffer);
    const std::u16string window_class = kerno::to_upper(buffer.data());
    return window_class == u"EDIT" || window_class == u"CAPEDIT";
}

/// A key with children opens them in the corner above it; any other is a command itself.
void press_soft_key(const Form& form, const MenuEntry& key, HAlignment side) {
    if (key.children.empty()) {
        // The bar shows each key as enabled, whatever its entry says, so a disabled entry has to
        // be stopped here.
        if (key.enabled) {
            send_command({key.command, key.owner});
        }
        return;
    }
    const kerno::Point size = Form::get_workarea(true).size;
    // For a work area of 176 by 180, the left key's menu is anchored at (0, 181) and the right
    // key's at (176, 181). Bottom alignment makes it extend upwards from there.
    const kerno::Point corner{side == HAlignment::Left ? 0 : size.x, size.y + 1};
    const MenuChoice choice = show_popup_menu(form, key, corner, side, VAlignment::Bottom);
    if (!choice.command.empty()) {
        send_command(choice);
    }
}

}  // namespace

void MenuManagerImplSmartphone::build(const Form& form) {
    // Loaded as data, for its resources alone, and held until the function returns, which covers
    // the creation of the bar.
    const UniqueLibrary resources(LoadLibraryExW(u"tapres.dll", LOAD_LIBRARY_AS_DATAFILE));
    if (!create_bar(form, resources.get(), IDR_SOFT_KEY_BAR)) {
        return;
    }
    set_button(IDM_LEFT_SOFT_KEY, TBSTATE_INDETERMINATE, {});
    set_button(IDM_RIGHT_SOFT_KEY, TBSTATE_INDETERMINATE, {});
    constexpr WORD as_hotkey = SHMBOF_NODEFAULT | SHMBOF_NOTIFY;
    // The two halves are the mask of flags to change and their new values, so passing the same
    // flags twice turns both on. Back then reaches the window as `WM_HOTKEY` instead of having its
    // default effect.
    SendMessageW(get_bar(), SHCMBM_OVERRIDEKEY, VK_TBACK, MAKELPARAM(as_hotkey, as_hotkey));
}

void MenuManagerImplSmartphone::fill_bar(Form& form) {
    const MenuManager& menus = form.get_menu_manager();
    set_button(IDM_LEFT_SOFT_KEY, TBSTATE_ENABLED, menus.compose_ok_key().caption);
    set_button(IDM_RIGHT_SOFT_KEY, TBSTATE_ENABLED, menus.compose_menu_key().caption);
}

void MenuManagerImplSmartphone::on_command(Form& form, WPARAM wparam) {
    if (wparam == IDM_LEFT_SOFT_KEY) {
        press_soft_key(form, form.get_menu_manager().compose_ok_key(), HAlignment::Left);
    } else if (wparam == IDM_RIGHT_SOFT_KEY) {
        press_soft_key(form, form.get_menu_manager().compose_menu_key(), HAlignment::Right);
    }
}

void MenuManagerImplSmartphone::on_hotkey(Form& form, WPARAM wparam, LPARAM lparam) {
    // The high word is the virtual key and the low word the modifiers, where `MOD_KEYUP` tells a
    // release from a press.
    if (HIWORD(lparam) != VK_TBACK) {
        return;
    }
    if (edit_has_focus()) {
        SHSendBackToFocusWindow(WM_HOTKEY, wparam, lparam);
    } else if ((LOWORD(lparam) & MOD_KEYUP) != 0) {
        on_back_released(form);
    } else {
        on_back_pressed(form);
    }
}

void MenuManagerImplSmartphone::on_back_pressed(Form& form) {
    const bool took_esc = form.on_key_down(Key::Esc);
    // Called whether or not Esc was taken, so the form sees both keys. Joining the calls with `||`
    // would skip this one.
    const bool took_backspace = form.on_key_down(Key::Backspace);
    if (!took_esc && !took_backspace && form.get_owner() == nullptr) {
        os::log() << "want_to_go_back = true\n";
        want_to_go_back_ = true;
    }
}

void MenuManagerImplSmartphone::on_back_released(Form& form) {
    form.on_key_up(Key::Esc);
    form.on_key_up(Key::Backspace);
    // Reading also clears the flag, so one refused press leads back at most once. A release after
    // a press that the form took finds it false and goes nowhere.
    if (std::exchange(want_to_go_back_, false)) {
        os::log() << "SHSendBackToFocusWindow\n";
        SHNavigateBack();
    }
}

}  // namespace vestor
