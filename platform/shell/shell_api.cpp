/*
 * Gives the program its shell calls as thin layers over `Shell` and `show_message`. Calls that
 * need a shell fail when none is up, and those for the Done button and the input panel fail on a
 * Smartphone too.
 */
#include "platform/api/input.h"
#include "platform/api/shell.h"
#include "platform/shell/bars/input_panel.h"
#include "platform/shell/drawing/theme.h"
#include "platform/shell/edit/edit_window.h"
#include "platform/shell/screens/message_box.h"
#include "platform/shell/shell.h"

using platform::Shell;

namespace {

/// Null on a Smartphone, which has neither a Done button nor an input panel.
Shell* pocket_pc_shell() {
    Shell* shell = Shell::current();
    return shell && !platform::screen_profile().is_smartphone() ? shell : nullptr;
}

}  // namespace

// Owner and type have no effect: the message has the default single answer. The result is
// therefore IDOK however the sheet was closed, and 0 only without a shell.
int MessageBoxW(HWND /*owner*/, std::u16string_view text, std::u16string_view caption,
                UINT /*type*/) {
    if (!Shell::current()) {
        return 0;
    }
    platform::show_message({.caption = std::u16string(caption), .text = std::u16string(text)});
    return IDOK;
}

bool SHDoneButton(HWND window, DWORD state) {
    Shell* shell = pocket_pc_shell();
    if (!shell || !platform::window_exists(window)) {
        return false;
    }
    // Any state other than SHDB_SHOW hides the button.
    shell->set_done_button(window, state == SHDB_SHOW);
    return true;
}

bool SHSipPreference(HWND /*window*/, SIPSTATE state) {
    Shell* shell = pocket_pc_shell();
    if (!shell) {
        return false;
    }
    shell->set_input_panel(state == SIP_UP);
    return true;
}

bool SHSipInfo(UINT action, SIPINFO& info) {
    const Shell* shell = pocket_pc_shell();
    if (!shell || action != SPI_GETSIPINFO) {
        return false;
    }
    info.fdwFlags = shell->is_input_panel_up() ? SIPF_ON : 0;
    info.rcVisibleDesktop = platform::screen_profile().work_area();
    if (shell->is_input_panel_up()) {
        // The panel covers the lower part of the work area. If that ends at 290 and the panel
        // starts at 210, the program is told to use the space down to 210.
        info.rcVisibleDesktop.bottom = platform::InputPanel::screen_area().top;
    }
    return true;
}

void SHSendBackToFocusWindow(UINT message, WPARAM wparam, LPARAM lparam) {
    // Only the shell's own edit window gets the message; with the focus elsewhere it is dropped.
    if (platform::window_as<platform::EditWindow>(GetFocus())) {
        SendMessageW(GetFocus(), message, wparam, lparam);
    }
}

void SHNavigateBack() {}
