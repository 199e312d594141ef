#pragma once

#include "platform/api/types.h"

// The window class "edit": one line of text, read and set as the window's text.

/// Selects from `wParam` to `lParam`.
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_SETREADONLY = 0x00CF;
/// `lParam` is one of the `EIM_` modes.
constexpr UINT EM_SETINPUTMODE = 0x00DE;

constexpr LPARAM EIM_NUMBERS = 2;
constexpr LPARAM EIM_TEXT = 3;

/// In the high word of the `WM_COMMAND` that the parent gets after every change of the text, with
/// the edit window in `lParam`.
constexpr WORD EN_CHANGE = 0x0300;
