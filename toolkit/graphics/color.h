#pragma once

#include <cstdint>

#include "platform/api/gdi.h"

namespace vestor {

/// A colour as a skin gives it.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    /// The fourth byte of a skin's colour: carried along, never drawn.
    std::uint8_t extra = 0;

    constexpr COLORREF rgb() const { return RGB(red, green, blue); }

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace vestor
