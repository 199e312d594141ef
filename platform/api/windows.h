#pragma once

#include <climits>
#include <span>
#include <string_view>

#include "platform/api/messages.h"
#include "platform/api/unique_handle.h"

// Windows belong to the UI thread.

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

constexpr UINT CS_VREDRAW = 1;
constexpr UINT CS_HREDRAW = 2;
constexpr UINT CS_DBLCLKS = 8;

struct WNDCLASSW {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    HINSTANCE hInstance{};
    HICON hIcon{};
    std::u16string_view lpszClassName;
};

/// False when the name, ignoring case, is taken.
bool RegisterClassW(const WNDCLASSW& window_class);
/// Null when the module has no such icon.
HICON LoadIconW(HINSTANCE module, int resource_id);

constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_POPUP = 0x80000000;

/// As `x` or `width`: the window takes the work area.
constexpr int CW_USEDEFAULT = INT_MIN;

/// `parent` is a child's parent or a popup's owner. A window has no frame: it is all client area.
/// A new visible top-level window becomes active and gets the keys.
HWND CreateWindowExW(DWORD extended_style, std::u16string_view class_name,
                     std::u16string_view title, DWORD style, int x, int y, int width, int height,
                     HWND parent, HINSTANCE module);
/// Takes the window's children, owned windows, timers and posted messages with it.
bool DestroyWindow(HWND window);
using UniqueWindow = UniqueHandle<HWND, DestroyWindow>;

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam);

constexpr int GWL_WNDPROC = -4;
constexpr int GWL_STYLE = -16;
LPARAM GetWindowLongW(HWND window, int index);
/// Returns the value before.
LPARAM SetWindowLongW(HWND window, int index, LPARAM value);

/// Both copy as much as fits before a terminating zero and return that length.
int GetClassNameW(HWND window, std::span<char16_t> buffer);
int GetWindowTextW(HWND window, std::span<char16_t> buffer);
int GetWindowTextLengthW(HWND window);
bool SetWindowTextW(HWND window, std::u16string_view text);

/// A child's parent or a popup's owner.
HWND GetParent(HWND window);
HWND FindWindowW(std::u16string_view class_name, std::u16string_view title);

/// Visits the top-level windows, then those of the home's other processes, until `visit` is false.
/// Of theirs it sees only the unowned ones, under handles that last until the next enumeration.
using WNDENUMPROC = bool (*)(HWND window, LPARAM parameter);
bool EnumWindows(WNDENUMPROC visit, LPARAM parameter);

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
bool ShowWindow(HWND window, int command);
bool IsWindowVisible(HWND window);
bool EnableWindow(HWND window, bool enable);
bool IsWindowEnabled(HWND window);

/// Activates the window and raises the desktop's window with it.
bool SetForegroundWindow(HWND window);
HWND GetForegroundWindow();

/// Sends `WM_SIZE` before it returns, even when the size is unchanged.
bool MoveWindow(HWND window, int x, int y, int width, int height, bool repaint);

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;
bool SetWindowPos(HWND window, int x, int y, int width, int height, UINT flags);

/// In screen coordinates.
bool GetWindowRect(HWND window, RECT& rectangle);
bool GetClientRect(HWND window, RECT& rectangle);
bool ClientToScreen(HWND window, POINT& point);

/// Never paints at once. A null area is the whole window.
bool InvalidateRect(HWND window, const RECT* area, bool erase);
/// Sends `WM_PAINT` now if anything is invalid.
bool UpdateWindow(HWND window);

struct PAINTSTRUCT {
    HDC hdc{};
    RECT rcPaint;
};

/// The context draws on the window's invalid area, and on nothing else, until `EndPaint`.
HDC BeginPaint(HWND window, PAINTSTRUCT& paint);
bool EndPaint(HWND window, const PAINTSTRUCT& paint);
