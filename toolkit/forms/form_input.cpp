#include "toolkit/forms/form_input.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/os/log.h"
#include "platform/api/input.h"
#include "platform/api/shell.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/form_messages.h"

namespace vestor {

using kerno::Point;

namespace {

/// Where a press ends when the capture is taken away, so that no control takes it for a click.
constexpr Point nowhere{-1, -1};

Point client_point(LPARAM lparam) {
    const POINT point = MAKEPOINT(lparam);
    return {point.x, point.y};
}

bool offer_character(Form& form, WPARAM character) {
    return is_text(character) && form.on_text(std::u16string(1, static_cast<char16_t>(character)));
}

std::u16string composed_text(HWND window) {
    const HIMC context = ImmGetContext(window);
    const LONG bytes = std::max(ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0), 0);
    std::u16string text(bytes / sizeof(char16_t), u'\0');
    ImmGetCompositionStringW(context, GCS_RESULTSTR, text.data(),
                             static_cast<DWORD>(text.size() * sizeof(char16_t)));
    ImmReleaseContext(window, context);
    return text;
}

/// A Smartphone reports a key and its character apart. On a Pocket PC the modal loop joins them,
/// and a key whose character is taken as text is no key.
void handle_keyboard(Form& form, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (is_smartphone()) {
            form.on_key_down(key_from_virtual_key(wparam));
        }
        break;
    case WM_CHAR:
        if (is_smartphone()) {
            offer_character(form, wparam);
        }
        break;
    case relayed_key_message:
        if (!is_smartphone() && !offer_character(form, lparam)) {
            form.on_key_down(key_from_virtual_key(wparam));
        }
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP: form.on_key_up(key_from_virtual_key(wparam)); break;
    case WM_IME_COMPOSITION:
        if ((lparam & GCS_RESULTSTR) != 0) {
            form.on_text(composed_text(form.get_window()));
        }
        break;
    default: break;
    }
}

/// Waits, for a control that wants gestures, until the press proves to be held or not.
bool is_tap_and_hold(const Form& form, Point point) {
    return form.get_gestures(point) &&
           SHRecognizeGesture({.hwndClient = form.get_window(),
                               .ptDown = {point.x, point.y},
                               .dwFlags = SHRG_RETURNCMD}) == GN_CONTEXTMENU;
}

}  // namespace

void FormInput::handle(Form& form, UINT message, WPARAM wparam, LPARAM lparam) {
    const Point point = client_point(lparam);
    switch (message) {
    case WM_MOUSEMOVE: form.on_pointer_move(point); break;
    case WM_LBUTTONDOWN:
        if (is_tap_and_hold(form, point)) {
            form.on_pointer_press(PointerKind::Context, point, false);
            form.on_pointer_release(PointerKind::Context, point, false);
        } else {
            on_pointer_press(form, point, false);
        }
        break;
    case WM_LBUTTONDBLCLK: on_pointer_press(form, point, true); break;
    case WM_LBUTTONUP: on_pointer_release(form, point); break;
    case WM_CAPTURECHANGED:
        os::log() << "WM_CAPTURECHANGED\n";
        if (const auto lost = std::exchange(press_, std::nullopt)) {
            form.on_pointer_release(PointerKind::Primary, nowhere, lost->double_click);
        }
        break;
    default: handle_keyboard(form, message, wparam, lparam);
    }
}

void FormInput::on_pointer_press(Form& form, Point point, bool double_click) {
    if (!press_) {
        SetCapture(form.get_window());
    }
    press_ = Press{double_click};
    form.on_pointer_press(PointerKind::Primary, point, double_click);
}

void FormInput::on_pointer_release(Form& form, Point point) {
    const auto ended = std::exchange(press_, std::nullopt);
    ReleaseCapture();
    if (ended) {
        form.on_pointer_release(PointerKind::Primary, point, ended->double_click);
    }
}

}  // namespace vestor
