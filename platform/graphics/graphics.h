#pragma once

#include <cstddef>
#include <memory>

#include "platform/api/gdi.h"
#include "platform/graphics/surface.h"
#include "platform/kernel/device_profile.h"
#include "platform/kernel/handle_table.h"

namespace platform {

class Bitmap;
struct DeviceContext;
class TextEngine;
class Typeface;

/// The state behind `platform/api/gdi.h`. One at a time; UI thread only.
class Graphics {
public:
    explicit Graphics(const DeviceProfile& profile);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();

    /// Starts reading the desktop's font list on a thread of its own. The first text waits for that
    /// list, so the earlier a program calls this, the sooner it shows something; but not before the
    /// environment is set and the display open, which need the process to have one thread.
    static void preload_fonts();

    /// Null while no device runs.
    static Graphics* current();
    /// A device must be running.
    static Graphics& instance();

    /// A context that draws on `surface`, where its (0, 0) lies at `origin`. It never draws outside
    /// `limit`, in the surface's coordinates, whatever its clip. Closed with `DeleteDC`.
    HDC create_context(std::shared_ptr<Surface> surface, const RECT& limit, POINT origin = {});

    /// Closed with `DeleteObject`.
    HBITMAP create_bitmap(Surface pixels);
    /// Null for a null or stale handle.
    std::shared_ptr<const Surface> pixels_of(HBITMAP bitmap) const;

    /// Open handles of all kinds, for leak checks.
    std::size_t handle_count() const;

    const DeviceProfile& profile() const { return profile_; }
    TextEngine& text() { return *text_; }

    /// The table of each kind of handle.
    HandleTable<HDC, DeviceContext>& table(HDC /*kind*/) { return contexts_; }
    HandleTable<HBITMAP, Bitmap>& table(HBITMAP /*kind*/) { return bitmaps_; }
    HandleTable<HFONT, Typeface>& table(HFONT /*kind*/) { return fonts_; }
    HandleTable<HBRUSH, Pixel>& table(HBRUSH /*kind*/) { return brushes_; }

    /// What a new context has selected. They cannot be deleted.
    HBITMAP stock_bitmap() const { return stock_bitmap_; }
    HFONT stock_font() const { return stock_font_; }

private:
    DeviceProfile profile_;
    std::unique_ptr<TextEngine> text_;
    HandleTable<HDC, DeviceContext> contexts_;
    HandleTable<HBITMAP, Bitmap> bitmaps_;
    HandleTable<HFONT, Typeface> fonts_;
    HandleTable<HBRUSH, Pixel> brushes_;
    HBITMAP stock_bitmap_;
    HFONT stock_font_;
};

}  // namespace platform
