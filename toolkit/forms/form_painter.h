#pragma once

#include "foundation/kerno/point.h"
#include "platform/api/gdi.h"

namespace vestor {

class Form;

/// Paints a form's window through a back buffer, in which only what is dirty is drawn again. With
/// the registry value "Flicker" it paints everything straight to the screen instead.
class FormPainter {
public:
    explicit FormPainter(HWND window);

    void invalidate(kerno::Point position, kerno::Point size);
    /// Drops the back buffer too, so the window may have a new size.
    void invalidate_all();

    /// Answers `WM_PAINT`.
    void paint(Form& form);

private:
    struct Area {
        kerno::Point start;
        kerno::Point end;

        kerno::Point size() const { return end - start; }
        bool empty() const { return end.x <= start.x || end.y <= start.y; }
    };

    void paint_buffered(Form& form, HDC screen, kerno::Point client_size);
    static void draw(Form& form, HDC context, Area area);

    HWND window_;
    bool flicker_;
    Area dirty_;
    UniqueBitmap back_buffer_;
};

}  // namespace vestor
