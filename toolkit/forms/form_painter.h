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
    void paint_buffered(Form& form, HDC screen, kerno::Point client_size);

    HWND window_;
    bool flicker_;
    RECT dirty_;
    UniqueBitmap back_buffer_;
};

}  // namespace vestor
