#pragma once

#include <span>
#include <vector>

#include "platform/api/gdi.h"

// Both decoders refuse a picture whose header claims an absurd size before they take memory for it.

struct DecompressImageInfo {
    /// Returns the number of bytes read, 0 at the end.
    using ReadCallback = DWORD (*)(BYTE* buffer, DWORD count, LPARAM user_value);

    DWORD dwSize = sizeof(DecompressImageInfo);
    /// What `pfnGetData` reads into.
    std::span<BYTE> buffer;
    /// Receives the bitmap, which is then the caller's.
    HBITMAP* phBM = nullptr;
    /// The least that is wanted: the bitmap always has the screen's 32 bits.
    int iBitDepth = 0;
    LPARAM lParam = 0;
    HDC hdc{};
    int iMaxWidth = 0;
    int iMaxHeight = 0;
    ReadCallback pfnGetData = nullptr;
};

/// Decodes a GIF, BMP or JPEG picture at its own size, with no colour transparent.
HRESULT DecompressImageIndirect(const DecompressImageInfo& info);

/// The PNG kit. After a failure the size is 0 by 0.
class YsRawPngDecoder {
public:
    bool decode(std::span<const BYTE> file);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Red, green, blue and alpha of each pixel, rows top first.
    std::span<const BYTE> rgba() const { return rgba_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<BYTE> rgba_;
};
