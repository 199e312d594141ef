#include "toolkit/controls/edit/control_edit_native_impl.h"

#include <string>

#include "foundation/os/application.h"
#include "foundation/os/log.h"
#include "platform/api/edit.h"
#include "platform/api/input.h"
#include "toolkit/controls/control_edit.h"
#include "toolkit/forms/form.h"

namespace vestor {
namespace {

constexpr kerno::Point initial_size{100, 30};

std::u16string window_text(HWND window) {
    std::u16string text(GetWindowTextLengthW(window) + 1, u'\0');
    text.resize(GetWindowTextW(window, text));
    return text;
}

}  // namespace

ControlEditNativeImpl::ControlEditNativeImpl(ControlEdit& edit) : edit_(edit) {
    window_.reset(CreateWindowExW(0, u"edit", {}, WS_CHILD | WS_BORDER, 0, 0, initial_size.x,
                                  initial_size.y, form_window(),
                                  os::Application::instance()->hinstance()));
    if (window_) {
        attach(window_.get());
    }
    os::log() << "ControlEditNativeImpl::ControlEditNativeImpl hwnd=" << window_.get()
              << " form_hwnd=" << form_window() << "\n";
}

HWND ControlEditNativeImpl::form_window() const { return edit_.get_form().get_window(); }

void ControlEditNativeImpl::set_input_mode(std::u16string_view mode) {
    if (mode == u"TextDefault") {
        SendMessageW(window_.get(), EM_SETINPUTMODE, 0, EIM_TEXT);
    } else if (mode == u"Numbers") {
        SendMessageW(window_.get(), EM_SETINPUTMODE, 0, EIM_NUMBERS);
    }
}

void ControlEditNativeImpl::set_text(std::u16string_view text) {
    SetWindowTextW(window_.get(), text);
}

void ControlEditNativeImpl::set_selection(std::size_t start, std::size_t end) {
    SendMessageW(window_.get(), EM_SETSEL, start, static_cast<LPARAM>(end));
}

void ControlEditNativeImpl::set_readonly(bool readonly) {
    SendMessageW(window_.get(), EM_SETREADONLY, readonly ? 1 : 0, 0);
}

void ControlEditNativeImpl::set_visible(bool visible) {
    ShowWindow(window_.get(), visible ? SW_SHOW : SW_HIDE);
}

void ControlEditNativeImpl::set_rect(kerno::Point position, kerno::Point size) {
    SetWindowPos(window_.get(), position.x, position.y, size.x, size.y,
                 SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOZORDER);
}

bool ControlEditNativeImpl::activate() {
    SetFocus(window_.get());
    return true;
}

void ControlEditNativeImpl::on_focus_gained() {
    SetFocus(window_.get());
    set_selection(0, edit_.get_text().size());
}

LRESULT ControlEditNativeImpl::on_window_message(UINT message, WPARAM wparam, LPARAM /*lparam*/,
                                                 bool& /*pass_on*/) {
    switch (message) {
    case WM_KEYDOWN: edit_.get_form().on_key_down(key_from_virtual_key(wparam)); break;
    case WM_KEYUP: edit_.get_form().on_key_up(key_from_virtual_key(wparam)); break;
    case WM_SETFOCUS: log_focus("WM_SETFOCUS", "old_hwnd", "from", HWND{wparam}); break;
    case WM_KILLFOCUS: log_focus("WM_KILLFOCUS", "new_hwnd", "to", HWND{wparam}); break;
    default: break;
    }
    return 0;
}

void ControlEditNativeImpl::log_focus(std::string_view message, std::string_view role,
                                      std::string_view direction, HWND other) const {
    const HWND parent = GetParent(other);
    const bool ours = other == form_window() || parent == form_window();
    os::log() << "ControlEditNativeImpl::" << message << " hwnd=" << window_.get() << " " << role
              << "=" << other << " par=" << parent << "\n";
    os::log() << "ControlEditNativeImpl::" << message << " " << direction
              << (ours ? " us\n" : " another app\n");
}

void ControlEditNativeImpl::on_en_change() {
    const std::u16string text = window_text(window_.get());
    if (text == edit_.get_text()) {
        return;
    }
    // Logged first, for a listener that changes the skin destroys this part.
    os::log() << "ControlEditNativeImpl::on_en_change text=" << edit_.loggable(text) << "\n";
    edit_.take_native_text(text);
}

ControlEditNativeImpl::ControlEditParentMonitor::ControlEditParentMonitor(
    ControlEditNativeImpl& owner)
    : owner_(owner) {
    attach(owner.form_window());
}

LRESULT ControlEditNativeImpl::ControlEditParentMonitor::on_window_message(UINT message,
                                                                           WPARAM wparam,
                                                                           LPARAM lparam,
                                                                           bool& /*pass_on*/) {
    if (message == WM_COMMAND && HIWORD(wparam) == EN_CHANGE && owner_.window_ &&
        static_cast<HWND>(lparam) == owner_.window_.get()) {
        owner_.on_en_change();
    }
    return 0;
}

}  // namespace vestor
