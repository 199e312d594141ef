#pragma once

#include "platform/api/messages.h"

/// The Smartphone's two-key bar in "tapres.dll", and its keys' commands.
constexpr UINT IDR_SOFT_KEY_BAR = 18100;
constexpr int IDM_LEFT_SOFT_KEY = 18201;
constexpr int IDM_RIGHT_SOFT_KEY = 18200;

struct SHMENUBARINFO {
    DWORD cbSize = sizeof(SHMENUBARINFO);
    HWND hwndParent{};
    UINT nToolBarId = 0;
    HINSTANCE hInstRes{};
    /// Receives the bar's window.
    HWND hwndMB{};
};

/// Makes the bar below `hwndParent` from a menu-bar resource. It shows while that window is active
/// and sends it `WM_COMMAND`; before a drop-down opens, `WM_INITMENUPOPUP` with the popup in
/// `wParam` and the button's command in the low word of `lParam`.
bool SHCreateMenuBar(SHMENUBARINFO& info);

/// Adds a strip of images from a bitmap resource. Returns the first one's index, -1 on failure.
int CommandBar_AddBitmap(HWND bar, HINSTANCE module, int resource_id, int count, int width,
                         int height);

/// `wParam` is the button's index.
constexpr UINT TB_DELETEBUTTON = WM_USER + 22;
constexpr UINT TB_BUTTONCOUNT = WM_USER + 24;
/// `wParam` is the button's command and `lParam` a `TBBUTTONINFO*`.
constexpr UINT TB_SETBUTTONINFO = WM_USER + 64;
/// `wParam` is the index and `lParam` a `TBBUTTON*`.
constexpr UINT TB_INSERTBUTTONW = WM_USER + 67;

/// `wParam` is the key; `lParam` has the mask in its low word and the new bits in its high one.
constexpr UINT SHCMBM_OVERRIDEKEY = WM_USER + 403;
constexpr WORD SHMBOF_NODEFAULT = 1;
constexpr WORD SHMBOF_NOTIFY = 2;

constexpr int I_IMAGENONE = -2;

constexpr BYTE TBSTATE_ENABLED = 0x04;
constexpr BYTE TBSTATE_INDETERMINATE = 0x10;

constexpr BYTE TBSTYLE_SEP = 0x01;
constexpr BYTE BTNS_DROPDOWN = 0x08;
constexpr BYTE BTNS_AUTOSIZE = 0x10;
constexpr BYTE BTNS_WHOLEDROPDOWN = 0x80;

struct TBBUTTON {
    int iBitmap = I_IMAGENONE;
    int idCommand = 0;
    BYTE fsState = 0;
    BYTE fsStyle = 0;
    /// A drop-down's popup, which stays the caller's.
    HMENU dwData{};
    /// Copied by the bar; may be null.
    const char16_t* iString = nullptr;
};

constexpr DWORD TBIF_TEXT = 0x02;
constexpr DWORD TBIF_STATE = 0x04;
constexpr DWORD TBIF_COMMAND = 0x20;

struct TBBUTTONINFO {
    UINT cbSize = sizeof(TBBUTTONINFO);
    DWORD dwMask = 0;
    int idCommand = 0;
    BYTE fsState = 0;
    const char16_t* pszText = nullptr;
};
