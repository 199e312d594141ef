#pragma once

#include <string_view>

#include "platform/api/messages.h"

constexpr UINT MB_OK = 0;
constexpr int IDOK = 1;

/// Takes all input until it is closed. Returns at once when there is no screen to show it on.
int MessageBoxW(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type);

constexpr DWORD SHDB_SHOW = 1;
constexpr DWORD SHDB_HIDE = 2;

/// The title bar's Done button, which sends the window `WM_COMMAND` with `IDOK`.
bool SHDoneButton(HWND window, DWORD state);

constexpr DWORD SHRG_RETURNCMD = 1;
constexpr DWORD GN_CONTEXTMENU = 1000;

struct SHRGINFO {
    DWORD cbSize = sizeof(SHRGINFO);
    HWND hwndClient{};
    POINT ptDown;
    DWORD dwFlags = 0;
};

/// Call on `WM_LBUTTONDOWN`. Waits until the press proves to be tap-and-hold (`GN_CONTEXTMENU`) or
/// not (0), in which case the move or release that showed it is still to come.
DWORD SHRecognizeGesture(const SHRGINFO& press);

enum SIPSTATE { SIP_UP, SIP_DOWN };

/// Raises or lowers a Pocket PC's input panel; top-level windows hear of a change through
/// `WM_WININICHANGE` with `SPI_SETSIPINFO`.
bool SHSipPreference(HWND window, SIPSTATE state);

constexpr UINT SPI_SETSIPINFO = 224;
constexpr UINT SPI_GETSIPINFO = 225;
constexpr DWORD SIPF_ON = 1;

struct SIPINFO {
    DWORD cbSize = sizeof(SIPINFO);
    DWORD fdwFlags = 0;
    RECT rcVisibleDesktop;
};

bool SHSipInfo(UINT action, SIPINFO& info);

/// Hands a Back `WM_HOTKEY` to the edit window that has the focus.
void SHSendBackToFocusWindow(UINT message, WPARAM wparam, LPARAM lparam);
/// Steps back to the application that was used before. This handset has no other, so nothing
/// happens.
void SHNavigateBack();

struct SHELLEXECUTEINFO {
    DWORD cbSize = sizeof(SHELLEXECUTEINFO);
    std::u16string_view lpVerb;
    std::u16string_view lpFile;
    std::u16string_view lpParameters;
    int nShow = 0;
};

/// Opens "iexplore.exe", which is the desktop's browser, on an http or https address, and refuses
/// everything else. Does not wait.
bool ShellExecuteEx(const SHELLEXECUTEINFO& request);
