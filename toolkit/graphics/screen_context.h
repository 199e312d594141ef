#pragma once

#include "foundation/kerno/nocopy.h"
#include "platform/api/gdi.h"

namespace vestor {

/// Borrows the screen's device context.
class ScreenContext : kerno::Nocopy {
public:
    ScreenContext() : context_(GetDC(HWND{})) {}
    ~ScreenContext() { ReleaseDC(HWND{}, context_); }

    HDC get() const { return context_; }
    /// `index` is one of `GetDeviceCaps`.
    int capability(int index) const { return GetDeviceCaps(context_, index); }

private:
    HDC context_;
};

}  // namespace vestor
