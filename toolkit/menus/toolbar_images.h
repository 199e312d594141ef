#pragma once

#include "platform/api/types.h"

namespace vestor {

/// The program's strip of toolbar images, in one bar's image list.
class ToolbarImages {
public:
    /// Adds the strip that suits the screen. A failure is logged and leaves no images.
    void load(HWND bar, HINSTANCE module);

    /// The bar's index of the strip's image, or `I_IMAGENONE`.
    int bar_index(int strip_index) const;

private:
    int base_ = -1;
    int count_ = 0;
};

}  // namespace vestor
