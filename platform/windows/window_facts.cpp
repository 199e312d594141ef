/*
 * Answers the program's questions about windows and changes their procedure, style and text. The
 * getters look the handle up at each call and give zero, null or an empty text when no window is
 * found. Two calls also look beyond this program: `GetClassNameW` asks the other instances about a
 * handle that is not in the tree, and `EnumWindows` goes on to their windows after its own.
 */
#include <algorithm>
#include <string>

#include "platform/kernel/names.h"
#include "platform/kernel/text_buffer.h"
#include "platform/windows/window_system.h"

using namespace platform;

LPARAM GetWindowLongW(HWND window, int index) {
    const WindowRef target = find_window(window);
    if (target && index == GWL_WNDPROC) {
        return to_lparam(target->procedure);
    }
    return target && index == GWL_STYLE ? target->style : 0;
}

LPARAM SetWindowLongW(HWND window, int index, LPARAM value) {
    // Read before the change below overwrites it. An index other than the two handled here gives 0
    // and changes nothing.
    const LPARAM previous = GetWindowLongW(window, index);
    const WindowRef target = find_window(window);
    if (target && index == GWL_WNDPROC) {
        target->procedure = from_lparam<std::remove_pointer_t<WNDPROC>>(value);
    } else if (target && index == GWL_STYLE) {
        // These two say where the window is in the system, which a style cannot change.
        constexpr DWORD kept = WS_CHILD | WS_VISIBLE;
        // The two kept bits come from the old style and the rest from `value`: a visible window
        // given 0 is left with `WS_VISIBLE`, and a top-level window given `WS_CHILD` does not
        // become a child.
        target->style = (target->style & kept) | (static_cast<DWORD>(value) & ~kept);
    }
    return previous;
}

int GetClassNameW(HWND window, std::span<char16_t> buffer) {
    std::u16string_view name;
    if (const WindowRef target = find_window(window)) {
        name = target->class_name;
    } else if (has_windows()) {
        name = window_system().other_instances.class_name(window);
    }
    return static_cast<int>(copy_terminated(name, buffer));
}

int GetWindowTextW(HWND window, std::span<char16_t> buffer) {
    const WindowRef target = find_window(window);
    return static_cast<int>(copy_terminated(target ? target->text : std::u16string_view(), buffer));
}

int GetWindowTextLengthW(HWND window) {
    const WindowRef target = find_window(window);
    return target ? static_cast<int>(target->text.size()) : 0;
}

bool SetWindowTextW(HWND window, std::u16string_view text) {
    // The message carries a bare pointer, while a view need not end in a zero. The copy does, and
    // it lives until `SendMessageW` returns.
    const std::u16string terminated(text);
    return SendMessageW(window, WM_SETTEXT, 0, to_lparam(terminated.c_str())) != 0;
}

HWND GetParent(HWND window) {
    const WindowRef target = find_window(window);
    return target ? target->parent : HWND{};
}

HWND FindWindowW(std::u16string_view class_name, std::u16string_view title) {
    if (!has_windows()) {
        return {};
    }
    for (const HWND window : window_system().tree.top_level()) {
        const WindowRef candidate = find_window(window);
        // Class names are compared without regard to case, titles exactly; an empty title accepts
        // any.
        if (fold_case(candidate->class_name) == fold_case(class_name) &&
            (title.empty() || candidate->text == title)) {
            return window;
        }
    }
    return {};
}

bool EnumWindows(WNDENUMPROC visit, LPARAM parameter) {
    // The first false from `visit` ends everything: the remaining windows are skipped, those of
    // other instances included, and the call returns false. The lists are copies, so `visit` may
    // destroy windows, but a handle that comes later may then be stale.
    const auto go_on = [&](HWND window) { return visit(window, parameter); };
    return has_windows() && std::ranges::all_of(window_system().tree.program_windows(), go_on) &&
           std::ranges::all_of(window_system().other_instances.find_windows(), go_on);
}
