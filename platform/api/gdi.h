#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/api/types.h"
#include "platform/api/unique_handle.h"

// Drawing belongs to the UI thread. Everything clips: to the target, its clip and the source.

enum class HFONT : std::uintptr_t {};
enum class HBRUSH : std::uintptr_t {};

/// 0x00BBGGRR.
using COLORREF = DWORD;
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
    return COLORREF{red} | COLORREF{green} << 8U | COLORREF{blue} << 16U;
}
constexpr BYTE GetRValue(COLORREF color) { return static_cast<BYTE>(color); }
constexpr BYTE GetGValue(COLORREF color) { return static_cast<BYTE>(color >> 8U); }
constexpr BYTE GetBValue(COLORREF color) { return static_cast<BYTE>(color >> 16U); }

/// The screen's context, for asking and measuring. `window` is null.
HDC GetDC(HWND window);
bool ReleaseDC(HWND window, HDC context);

HDC CreateCompatibleDC(HDC context);
bool DeleteDC(HDC context);

constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
int GetDeviceCaps(HDC context, int index);

/// Both return what was selected before, or null on failure.
HBITMAP SelectObject(HDC context, HBITMAP bitmap);
HFONT SelectObject(HDC context, HFONT font);

bool DeleteObject(HBITMAP bitmap);
bool DeleteObject(HFONT font);
bool DeleteObject(HBRUSH brush);

using UniqueDC = UniqueHandle<HDC, DeleteDC>;
using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObject>;
using UniqueFont = UniqueHandle<HFONT, DeleteObject>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteObject>;

/// Null for a size that is not positive or is absurd.
HBITMAP CreateCompatibleBitmap(HDC context, int width, int height);
/// One of the module's bitmap resources, or null.
HBITMAP LoadBitmapW(HINSTANCE module, int resource_id);

constexpr DWORD BI_RGB = 0;

/// Laid out as in a BMP file. A negative height means rows top first.
struct BITMAPINFOHEADER {
    DWORD biSize = sizeof(BITMAPINFOHEADER);
    LONG biWidth = 0;
    LONG biHeight = 0;
    WORD biPlanes = 1;
    WORD biBitCount = 0;
    DWORD biCompression = BI_RGB;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};

struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];
};

/// A bitmap whose rows, each padded to four bytes, the caller reads and writes through `bits` for
/// as long as it lives. Null when the header is unsupported or absurd. Only a top-down one of 32
/// bits can be drawn into; any other is drawn from as it was when it was selected.
HBITMAP CreateDIBSection(const BITMAPINFO& info, void*& bits);

struct BITMAP {
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    WORD bmPlanes = 0;
    WORD bmBitsPixel = 0;
};

bool GetObjectW(HBITMAP bitmap, BITMAP& facts);

/// Takes the context's clip away.
void SelectClipRgn(HDC context, std::nullptr_t);
void IntersectClipRect(HDC context, int left, int top, int right, int bottom);

HBRUSH CreateSolidBrush(COLORREF color);
bool FillRect(HDC context, const RECT& area, HBRUSH brush);
/// `CLR_INVALID` outside the bitmap.
COLORREF GetPixel(HDC context, int x, int y);

// Bitwise on the colour bytes. OR and AND leave the target's alpha byte alone.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;

bool BitBlt(HDC target, int x, int y, int width, int height, HDC source, int source_x, int source_y,
            DWORD operation);
/// Takes the nearest pixel.
bool StretchBlt(HDC target, int x, int y, int width, int height, HDC source, int source_x,
                int source_y, int source_width, int source_height, DWORD operation);

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr int LF_FACESIZE = 32;

struct LOGFONTW {
    /// Negative: the em height in pixels.
    LONG lfHeight = 0;
    LONG lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    /// Zero-terminated. An unknown face falls back to the desktop's sans-serif.
    char16_t lfFaceName[LF_FACESIZE] = {};
};

/// Null when the height is absurd.
HFONT CreateFontIndirectW(const LOGFONTW& description);

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
/// Both return the value before.
int SetBkMode(HDC context, int mode);
COLORREF SetTextColor(HDC context, COLORREF color);

constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

/// Draws clipped to `box` and returns the text's height. An `&` is never a prefix. With
/// `DT_CALCRECT` it only fits the box's right and bottom to the text. Any code units are safe, lone
/// surrogates too.
int DrawTextW(HDC context, std::u16string_view text, RECT& box, UINT format);

/// In pixels from the left end of a line of text.
struct TextSpan {
    int left = 0;
    int right = 0;
};

/// Where the code units from `start` up to `end` lie once `text` is drawn as one line, from left to
/// right. There are several spans where a change of writing direction sets them apart.
std::vector<TextSpan> GetTextSpans(HDC context, std::u16string_view text, int start, int end);
