#pragma once

#include <string_view>

#include "platform/api/types.h"
#include "platform/api/unique_handle.h"

// The device's run-time libraries are built in: "phone.dll", "pimstore.dll" and "tapres.dll".
// UI thread only.

using FARPROC = void (*)();

constexpr DWORD LOAD_LIBRARY_AS_DATAFILE = 2;

/// Null when the device has no library of that name.
HINSTANCE LoadLibraryW(std::u16string_view name);
HINSTANCE LoadLibraryExW(std::u16string_view name, DWORD flags);
bool FreeLibrary(HINSTANCE library);
using UniqueLibrary = UniqueHandle<HINSTANCE, FreeLibrary>;

/// Null when the library has no such entry.
FARPROC GetProcAddressW(HINSTANCE library, std::u16string_view name);
