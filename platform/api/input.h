#pragma once

#include "platform/api/types.h"

// Letter and digit keys are their upper-case ASCII codes.
constexpr WPARAM VK_BACK = 8;
constexpr WPARAM VK_TAB = 9;
constexpr WPARAM VK_RETURN = 13;
constexpr WPARAM VK_SHIFT = 16;
constexpr WPARAM VK_CONTROL = 17;
constexpr WPARAM VK_MENU = 18;
constexpr WPARAM VK_ESCAPE = 27;
constexpr WPARAM VK_SPACE = 32;
constexpr WPARAM VK_PRIOR = 33;
constexpr WPARAM VK_NEXT = 34;
constexpr WPARAM VK_END = 35;
constexpr WPARAM VK_HOME = 36;
constexpr WPARAM VK_LEFT = 37;
constexpr WPARAM VK_UP = 38;
constexpr WPARAM VK_RIGHT = 39;
constexpr WPARAM VK_DOWN = 40;
constexpr WPARAM VK_INSERT = 45;
constexpr WPARAM VK_DELETE = 46;
constexpr WPARAM VK_APPS = 93;
/// Carries a character that has no key of its own, and means nothing by itself.
constexpr WPARAM VK_PACKET = 231;

constexpr WPARAM VK_TSOFT1 = 112;
constexpr WPARAM VK_TSOFT2 = 113;
constexpr WPARAM VK_TBACK = VK_ESCAPE;

/// In the low word of `WM_HOTKEY`'s `lParam`: the key was released. The high word is the key.
constexpr WORD MOD_KEYUP = 0x1000;

/// Negative (the high bit is set) while the key is down.
std::int16_t GetKeyState(WPARAM virtual_key);

/// Both return the window that had it before.
HWND SetFocus(HWND window);
HWND SetCapture(HWND window);
HWND GetFocus();
/// Sends `WM_CAPTURECHANGED` before it returns.
bool ReleaseCapture();

enum class CursorId {
    IDC_ARROW = 1,
    IDC_HAND,
    IDC_IBEAM,
    IDC_SIZENESW,
    IDC_SIZENS,
    IDC_SIZENWSE,
    IDC_SIZEWE,
    IDC_WAIT,
    IDC_SIZEALL,
    IDC_NO,
    IDC_HELP,
    IDC_APPSTARTING,
};
using enum CursorId;

/// System cursors are shared, never released, and the same for every device.
HCURSOR LoadCursorW(CursorId id);
/// Null takes the program's cursor away, which leaves the desktop's arrow.
void SetCursor(HCURSOR cursor);

enum class HIMC : std::uintptr_t {};
constexpr DWORD GCS_RESULTSTR = 0x800;

HIMC ImmGetContext(HWND window);
bool ImmReleaseContext(HWND window, HIMC context);
/// The text of the `WM_IME_COMPOSITION` being handled. Returns its size in bytes, and copies
/// nothing when the buffer is null.
LONG ImmGetCompositionStringW(HIMC context, DWORD part, void* buffer, DWORD size);
