#pragma once

#include <string_view>

#include "toolkit/graphics/color.h"
#include "toolkit/graphics/font.h"
#include "toolkit/graphics/picture.h"

namespace vestor {

class Control;

/// How one state of a button or an item is drawn.
struct Look {
    Picture picture;
    Font font;
    /// Of the text.
    Color color;

    /// Reads the control's picture, font and colour named `key`. What the skin lacks comes from
    /// `fallback`, or is left empty and black.
    void load(const Control& control, std::u16string_view key, const Look* fallback = nullptr);
};

}  // namespace vestor
