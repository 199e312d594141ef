/*
 * Turns window messages, keys and taps into operations on an EditText, and paints the result.
 * Typing, pasting and erasing end in replace_selection, which guards read-only fields, copies a
 * changed text to the window and tells the parent. Text set from outside takes the opposite way,
 * from the window into text_. Painting also updates scroll_, which position_at needs to map a tap
 * to a place in the text.
 */
#include "platform/shell/edit/edit_window.h"

#include <algorithm>
#include <utility>

#include "platform/api/edit.h"
#include "platform/api/input.h"
#include "platform/api/menus.h"
#include "platform/api/shell.h"
#include "platform/graphics/rect.h"
#include "platform/kernel/utf.h"
#include "platform/shell/drawing/painter.h"
#include "platform/windows/window_manager.h"

namespace platform {
namespace {

constexpr std::u16string_view number_characters = u"0123456789+*#-.,() ";

// With Ctrl. They are the context menu's commands too.
constexpr WPARAM cut_key = 'X';
constexpr WPARAM copy_key = 'C';
constexpr WPARAM paste_key = 'V';
constexpr WPARAM select_all_key = 'A';

// The top bit of the key state means pressed, which makes the value negative.
bool is_down(WPARAM key) { return GetKeyState(key) < 0; }

bool is_control_character(char16_t unit) { return unit < u' ' || unit == u'\x7F'; }

Display& desktop() { return WindowManager::current()->display(); }

std::u16string first_line_of_clipboard() {
    const std::u16string text = desktop().clipboard_text().value_or(u"");
    // The explicit length keeps the NUL among the line ends.
    constexpr std::u16string_view line_ends{u"\r\n\0", 3};
    return text.substr(0, text.find_first_of(line_ends));
}

}  // namespace

void EditWindow::register_class() {
    WindowObject::register_class(u"edit", [] { return std::make_unique<EditWindow>(); });
}

EditWindow::EditWindow(HWND parent, std::u16string_view text) {
    create({.style = WS_CHILD | WS_VISIBLE, .parent = parent});
    // WM_CREATE loads text_ from the window, so the initial text has to follow create. The parent
    // gets no EN_CHANGE for it.
    text_.set_text(std::u16string(text));
    update_window_text();
}

LRESULT EditWindow::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE: text_.set_text(window_text(handle())); break;
    case WM_SETTEXT:
        // The base class has to store the new text first, because take_window_text reads it back
        // from the window.
        ShellWindow::on_message(message, wparam, lparam);
        take_window_text();
        return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: has_focus_ = message == WM_SETFOCUS; break;
    case WM_CHAR: on_character(static_cast<char16_t>(wparam)); break;
    case WM_HOTKEY:
        if ((LOWORD(lparam) & MOD_KEYUP) == 0) {
            erase_to(text_.before_caret(false));
        }
        break;
    // An lparam of -1 becomes a huge position, which EditText cuts to the end; 0 and -1 thus
    // select everything.
    case EM_SETSEL: text_.select(wparam, static_cast<std::size_t>(lparam)); break;
    case EM_SETREADONLY: read_only_ = wparam != 0; break;
    case EM_SETINPUTMODE: numbers_only_ = lparam == EIM_NUMBERS; break;
    case WM_SIZE: break;
    default: return ShellWindow::on_message(message, wparam, lparam);
    }
    invalidate();
    return 0;
}

void EditWindow::on_key(WPARAM key) {
    const bool control = is_down(VK_CONTROL);
    if (key == VK_BACK) {
        erase_to(text_.before_caret(control));
    } else if (key == VK_DELETE) {
        erase_to(text_.after_caret(control));
    } else if (!move_caret_by_key(key) && !(control && run_shortcut(key))) {
        ShellWindow::on_key(key);
    }
    invalidate();
}

bool EditWindow::move_caret_by_key(WPARAM key) {
    const bool extend = is_down(VK_SHIFT);
    const bool by_word = is_down(VK_CONTROL);
    // Without Shift, an arrow leaves a selection at its edge: from 2 to 5, Left goes to 2 and
    // Right to 5.
    const bool collapse = text_.has_selection() && !extend;
    std::size_t position = 0;
    switch (key) {
    case VK_LEFT:
        position = collapse ? text_.selection_start() : text_.before_caret(by_word);
        break;
    case VK_RIGHT: position = collapse ? text_.selection_end() : text_.after_caret(by_word); break;
    case VK_HOME: break;
    case VK_END: position = text().size(); break;
    default: return false;
    }
    text_.move_caret(position, extend);
    return true;
}

// Serves the context menu too. Copying with nothing selected still counts as handled, and cutting
// from a read-only field merely copies, since replace_selection refuses the change.
bool EditWindow::run_shortcut(WPARAM key) {
    switch (key) {
    case cut_key:
    case copy_key:
        if (text_.has_selection()) {
            desktop().set_clipboard_text(text_.selected_text());
        }
        if (key == cut_key) {
            replace_selection({});
        }
        return true;
    case paste_key: type(first_line_of_clipboard()); return true;
    case select_all_key: text_.select_all(); return true;
    default: return false;
    }
}

void EditWindow::on_press(POINT point, bool second_of_double_tap) {
    SetFocus(handle());
    if (second_of_double_tap) {
        text_.select_all();
        // Ends the capture so that further movement of the pointer does not reach on_drag and
        // shrink the selection.
        ReleaseCapture();
    } else if (SHRecognizeGesture(
                   {.hwndClient = handle(), .ptDown = point, .dwFlags = SHRG_RETURNCMD}) ==
               GN_CONTEXTMENU) {
        show_context_menu(point);
    } else {
        text_.move_caret(position_at(point), is_down(VK_SHIFT));
    }
    invalidate();
}

void EditWindow::on_drag(POINT point) {
    // Extends from the anchor that the press has set.
    text_.move_caret(position_at(point), true);
    invalidate();
}

void EditWindow::show_context_menu(POINT point) {
    const UniqueMenu menu(CreatePopupMenu());
    const auto add = [&menu](WPARAM key, std::u16string_view text, bool enabled) {
        AppendMenuW(menu.get(), enabled ? 0 : MF_GRAYED, key, text);
    };
    add(cut_key, u"Cut\tCtrl+X", text_.has_selection() && !read_only_);
    add(copy_key, u"Copy\tCtrl+C", text_.has_selection());
    add(paste_key, u"Paste\tCtrl+V", !read_only_);
    add(select_all_key, u"Select all\tCtrl+A", !text().empty());

    ClientToScreen(handle(), point);
    // The command identifiers are the shortcut keys, so the choice runs as if typed. Dismissing
    // the menu returns 0, which matches no shortcut.
    run_shortcut(TrackPopupMenuEx(menu.get(), TPM_RETURNCMD, point.x, point.y, handle()));
}

void EditWindow::on_character(char16_t unit) {
    // A unit takes the place of whatever was pending, so a high half survives only until the next
    // one. 0xD83D then 0xDE00 are typed as one pair; 0xD83D then "a" types just "a", and a lone
    // low half is dropped.
    const char16_t high = std::exchange(pending_surrogate_, is_high_surrogate(unit) ? unit : u'\0');
    if (is_low_surrogate(unit)) {
        if (high != 0) {
            type(std::u16string{high, unit});
        }
    } else if (!is_high_surrogate(unit)) {
        type({&unit, 1});
    }
}

void EditWindow::type(std::u16string_view text) {
    std::u16string allowed(text);
    std::erase_if(allowed, [this](char16_t unit) {
        return numbers_only_ ? number_characters.find(unit) == std::u16string_view::npos
                             : is_control_character(unit);
    });
    // Were an empty result passed on, input that is refused entirely would erase the selection.
    if (!allowed.empty()) {
        replace_selection(allowed);
    }
}

void EditWindow::erase_to(std::size_t position) {
    if (!read_only_ && !text_.has_selection()) {
        // Selects the stretch to erase. At either end of the text that can be empty, and then
        // replace_selection reports no change to the parent. The read-only check keeps a selection
        // from appearing.
        text_.move_caret(position, true);
    }
    replace_selection({});
}

void EditWindow::replace_selection(std::u16string_view text) {
    if (!read_only_ && text_.replace_selection(text)) {
        // The window's text is updated before the parent hears of the change, so a handler that
        // reads it gets the new one.
        update_window_text();
        notify_parent();
    }
}

void EditWindow::take_window_text() {
    text_.set_text(window_text(handle()));
    invalidate();
    notify_parent();
}

void EditWindow::update_window_text() const {
    // Goes straight to the default procedure: through on_message, WM_SETTEXT would load the text
    // again, move the caret to the end and notify the parent.
    DefWindowProcW(handle(), WM_SETTEXT, 0, to_lparam(text().c_str()));
}

void EditWindow::notify_parent() const {
    // The control identifier is 0, so a parent with several fields has to tell them apart by the
    // handle.
    SendMessageW(GetParent(handle()), WM_COMMAND, MAKEWPARAM(0, EN_CHANGE),
                 static_cast<LPARAM>(handle()));
}

void EditWindow::paint(Painter& painter) {
    const RECT area = client_area();
    const int line = dp(1);
    // Colours the corners that the rounded frame leaves open. The frame itself is what the smaller
    // fill on top does not cover.
    painter.fill(area, colors::surface);
    painter.fill(area, has_focus_ ? colors::accent : colors::hairline, small_radius());
    painter.fill(inset(area, line, line),
                 has_focus_ && !read_only_ ? colors::surface : colors::sunken,
                 small_radius() - line);

    const TextLayout layout(text(), fonts::body);
    // Has to come before box is computed, which is shifted by the scroll.
    scroll_to_caret(layout);
    const Painter::Clip clip(painter, text_box());
    const RECT box = moved(text_box(), {-scroll_, 0});
    // Centres a bar for caret and selection: in a field 30 high, with dp(17) at 17, it runs from 6
    // to 24. It is drawn before the text, which stays readable on top.
    const int top = (area.bottom - dp(17)) / 2;
    const auto stretch = [&](int left, int right) {
        return RECT{box.left + left, top, box.left + right, area.bottom - top};
    };

    if (has_focus_ && text_.has_selection()) {
        for (const auto& [left, right] :
             layout.spans_of(text_.selection_start(), text_.selection_end())) {
            painter.fill(stretch(left, right), colors::selected_text);
        }
    } else if (has_focus_) {
        const int caret = layout.x_of(text_.caret());
        painter.fill(stretch(caret, caret + line), colors::accent);
    }
    painter.text(layout, box, read_only_ ? colors::secondary_text : colors::text);
}

RECT EditWindow::text_box() const { return inset(client_area(), dp(7), dp(1)); }

std::size_t EditWindow::position_at(POINT point) const {
    // Must use the same font as paint, or taps would miss their letters. Adding the scroll undoes
    // the shift of the painted text.
    return TextLayout(text(), fonts::body).position_at(point.x - text_box().left + scroll_);
}

void EditWindow::scroll_to_caret(const TextLayout& layout) {
    // Keeps space for the caret's own line at the right end.
    const int room = std::max(0, width_of(text_box()) - dp(1));
    const int caret = has_focus_ ? layout.x_of(text_.caret()) : 0;
    // Scrolls no further than needed: with room for 100 and the caret at 130, a scroll of 0
    // becomes 30. Without focus the caret counts as 0, which shows the start of the text.
    scroll_ = std::clamp(scroll_, caret - room, caret);
    // Closes the gap after erasing: a text now 120 wide allows a scroll of at most 20.
    scroll_ = std::clamp(scroll_, 0, std::max(0, layout.width() - room));
}

}  // namespace platform
