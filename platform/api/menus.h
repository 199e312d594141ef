#pragma once

#include <string_view>

#include "platform/api/types.h"
#include "platform/api/unique_handle.h"

HMENU CreatePopupMenu();
/// Takes the menu's submenus with it.
bool DestroyMenu(HMENU menu);
using UniqueMenu = UniqueHandle<HMENU, DestroyMenu>;

constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

/// With `MF_POPUP`, `id` is a submenu's handle, which `menu` then owns. A tab in the text sets off
/// the shortcut.
bool AppendMenuW(HMENU menu, UINT flags, std::uintptr_t id, std::u16string_view text);
/// Destroys the item's submenu too. False when there is no such item.
bool DeleteMenu(HMENU menu, UINT position, UINT flags);

constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_RETURNCMD = 0x0100;

/// Shows the menu at a point of the screen and takes all input until it closes, without any
/// activation. Returns the chosen item's id, 0 for none.
UINT TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner);
