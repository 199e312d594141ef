/*
 * Puts off work on the native bar until `update`: callers mark it dirty, and the next update
 * creates the bar if the form's window shows, then has the derived class fill it.
 */
#include "toolkit/menus/menu_manager_impl.h"

#include <utility>

#include "toolkit/forms/form.h"

namespace vestor {

void MenuManagerImpl::update(Form& form) {
    // Cleared before the work starts, so a mark made during filling survives for the next update.
    if (!std::exchange(dirty_, false)) {
        return;
    }
    if (!bar_ && IsWindowVisible(form.get_window())) {
        build(form);
    }
    if (bar_) {
        fill_bar(form);
    }
}

void MenuManagerImpl::set_visible(bool visible) {
    // An update made while the window was hidden uses up its mark without building a bar, so
    // showing has to set it again.
    dirty_ = dirty_ || visible;
    ShowWindow(get_bar(), visible ? SW_SHOW : SW_HIDE);
}

bool MenuManagerImpl::create_bar(const Form& form, HINSTANCE module, UINT resource_id) {
    SHMENUBARINFO info{
        .hwndParent = form.get_window(), .nToolBarId = resource_id, .hInstRes = module};
    if (!SHCreateMenuBar(info)) {
        return false;
    }
    bar_.reset(info.hwndMB);
    return true;
}

void MenuManagerImpl::set_button(int command, BYTE state, const std::u16string& text) const {
    TBBUTTONINFO info{.dwMask = TBIF_TEXT | TBIF_STATE | TBIF_COMMAND,
                      .idCommand = command,
                      .fsState = state,
                      .pszText = text.c_str()};
    SendMessageW(get_bar(), TB_SETBUTTONINFO, command, to_lparam(&info));
}

}  // namespace vestor
