#pragma once

#include <string_view>

#include "toolkit/graphics/look.h"

namespace vestor {

class Control;

/// How a button looks in each of its states.
struct ButtonLooks {
    Look normal;
    Look pressed;
    Look highlighted;
    Look disabled;

    /// Reads `prefix` + "Normal" and so on; the other three default to the normal look.
    void load(const Control& control, std::u16string_view prefix);
};

}  // namespace vestor
