#include "toolkit/forms/form_painter.h"

#include <utility>

#include "foundation/os/registry.h"
#include "platform/api/windows.h"
#include "toolkit/forms/form.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/hdc_selector.h"
#include "toolkit/graphics/rect.h"

namespace vestor {

using kerno::Point;

namespace {

// These show a skin's author where the skin leaves a gap.
constexpr Color direct_gap_color{255, 0, 255};
constexpr Color buffered_gap_color{0, 255, 255};

bool read_flicker_setting() {
    DWORD flicker = 0;
    os::registry_read_dword(u"HKEY_CURRENT_USER\\Software\\Orva", u"Flicker", flicker);
    return flicker != 0;
}

void fill(HDC context, Point size, Color color) {
    CanvasImpl(context, {}, size).fill_rect({}, size, color);
}

void draw(Form& form, HDC context, const RECT& area) {
    CanvasImpl clipped(context, top_left_of(area), size_of(area));
    Canvas canvas(clipped);
    form.get_background().draw(canvas, {}, form.get_size());
    form.paint_controls(canvas, top_left_of(area), size_of(area));
}

}  // namespace

FormPainter::FormPainter(HWND window) : window_(window), flicker_(read_flicker_setting()) {}

void FormPainter::invalidate(Point position, Point size) {
    if (const RECT area = rect_at(position, size); !is_empty(area)) {
        dirty_ = is_empty(dirty_) ? area : bounding_box(dirty_, area);
        InvalidateRect(window_, &dirty_, false);
    }
}

void FormPainter::invalidate_all() {
    back_buffer_.reset();
    InvalidateRect(window_, nullptr, false);
}

void FormPainter::paint(Form& form) {
    PAINTSTRUCT painting;
    const HDC screen = BeginPaint(window_, painting);
    RECT client;
    GetClientRect(window_, client);
    const Point client_size = size_of(client);
    if (flicker_) {
        dirty_ = {};
        fill(screen, client_size, direct_gap_color);
        draw(form, screen, client);
    } else {
        paint_buffered(form, screen, client_size);
    }
    EndPaint(window_, painting);
}

void FormPainter::paint_buffered(Form& form, HDC screen, Point client_size) {
    const bool is_new = !back_buffer_;
    if (is_new) {
        back_buffer_.reset(CreateCompatibleBitmap(screen, client_size.x, client_size.y));
    }
    const HDCSelector buffer(screen, back_buffer_.get());
    if (is_new) {
        fill(buffer.get(), client_size, buffered_gap_color);
        dirty_ = rect_at({}, form.get_size());
    }
    // Controls may lie far outside the window, and a picture tiles all it is given to paint.
    const RECT area = intersection(std::exchange(dirty_, {}), rect_at({}, client_size));
    if (!is_empty(area)) {
        draw(form, buffer.get(), area);
    }
    BitBlt(screen, 0, 0, client_size.x, client_size.y, buffer.get(), 0, 0, SRCCOPY);
}

}  // namespace vestor
