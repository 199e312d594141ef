/*
 * Passes a caption button's text on to the window title, once at construction and again at each
 * change.
 */
#include "toolkit/controls/button_impl/caption_impls.h"

#include "foundation/os/log.h"
#include "platform/api/windows.h"
#include "toolkit/controls/control_button_base.h"
#include "toolkit/forms/form.h"

namespace vestor {
namespace {

/// With `WM_USER` to the shell's tray window.
constexpr WPARAM tray_title_changed = 4;

}  // namespace

ControlButtonImplCaptionPocket::ControlButtonImplCaptionPocket(ControlButtonBase& owner)
    : ControlButtonImpl(owner, off_form) {
    // The button may have its text already, and without this call the title would wait for the
    // next change.
    set_text(owner.get_text());
}

void ControlButtonImplCaptionPocket::set_text(std::u16string_view text) {
    SetWindowTextW(get_owner().get_form().get_window(), text);
}

ControlButtonImplCaptionSmartphone::ControlButtonImplCaptionSmartphone(ControlButtonBase& owner)
    : ControlButtonImpl(owner, off_form) {
    set_text(owner.get_text());
}

void ControlButtonImplCaptionSmartphone::set_text(std::u16string_view text) {
    const HWND window = get_owner().get_form().get_window();
    os::log() << "Setting gext of hwnd=" << window << " to {" << text << "\n";
    SetWindowTextW(window, text);
    // Posted after the title is set, so the tray finds the new text when it handles the message.
    PostMessageW(FindWindowW(u"tray", u"tray"), WM_USER, tray_title_changed, 0);
}

}  // namespace vestor
