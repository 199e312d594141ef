#pragma once

#include "platform/api/types.h"

// Text is shared with the desktop; the other formats stay inside the device. UI thread only.

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_RIFF = 11;
constexpr UINT CF_UNICODETEXT = 13;

/// The address of a block of memory that knows its size.
using HLOCAL = void*;
constexpr UINT LMEM_MOVEABLE = 2;

/// Zero-filled; null on failure.
HLOCAL LocalAlloc(UINT flags, UINT size);
UINT LocalSize(HLOCAL block);

/// False while it is open already.
bool OpenClipboard(HWND owner);
bool CloseClipboard();
bool EmptyClipboard();

/// The clipboard's own block, valid until it is closed; null when it lacks the format.
HLOCAL GetClipboardData(UINT format);
/// The block becomes the clipboard's, whatever the result.
bool SetClipboardData(UINT format, HLOCAL block);
