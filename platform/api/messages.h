#pragma once

#include "platform/api/types.h"

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_WININICHANGE = 0x001A;
constexpr UINT WM_COPYDATA = 0x004A;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_IME_COMPOSITION = 0x010F;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_HOTKEY = 0x0312;
constexpr UINT WM_USER = 0x0400;

constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
/// With `WM_WININICHANGE`: the screen's resolution or orientation changed.
constexpr WPARAM SETTINGCHANGE_RESET = 0x3002;

struct COPYDATASTRUCT {
    std::uintptr_t dwData = 0;
    DWORD cbData = 0;
    const void* lpData = nullptr;
};

struct MSG {
    HWND hwnd{};
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

/// Any thread; keeps its order. Everything else here belongs to the UI thread.
bool PostMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void PostQuitMessage(int exit_code);

/// Calls the window's procedure. Only `WM_COPYDATA` reaches a window of another process.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

/// Sleeps until a message for `window` (null: any) within `first`..`last` (both 0: any) is there;
/// all others stay queued. Posted messages come first, then input, then `WM_PAINT`, then timers.
/// False for `WM_QUIT`, which passes every filter once no posted message does.
bool GetMessageW(MSG& message, HWND window, UINT first, UINT last);

constexpr UINT PM_REMOVE = 1;
/// Does not sleep, and always removes the message. `WM_QUIT` comes only through a filter for it.
bool PeekMessageW(MSG& message, HWND window, UINT first, UINT last, UINT flags);

/// Posts the `WM_CHAR` of a key-down that produces a character. Nothing else posts one.
bool TranslateMessage(const MSG& message);
LRESULT DispatchMessageW(const MSG& message);

/// Repeats `WM_TIMER` until it is killed. Setting an id again restarts it.
bool SetTimer(HWND window, WPARAM id, UINT milliseconds);
bool KillTimer(HWND window, WPARAM id);
