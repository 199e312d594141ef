#pragma once

#include <algorithm>
#include <ostream>

#include "tests/support/toolkit_fixture.h"

namespace test {

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF green = RGB(0, 255, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF yellow = RGB(255, 255, 0);
constexpr COLORREF black = RGB(0, 0, 0);

/// A rectangle of a form's client area; all zero for none.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }

    friend bool operator==(const Area&, const Area&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Area& area) {
        return out << area.width << 'x' << area.height << " at " << area.x << ',' << area.y;
    }
};

inline Area area_of(const vestor::Control& control) {
    const auto [x, y] = control.get_position();
    return {x, y, control.get_size().x, control.get_size().y};
}

/// Once all is painted, the smallest area that holds every pixel of `color` within the control.
inline Area painted(TestDevice& device, const vestor::Control& control, COLORREF color) {
    device.settle();
    const Area whole = area_of(control);
    const POINT origin = on_screen(control.get_form(), {});
    kerno::Point first{whole.right(), whole.bottom()};
    kerno::Point end;
    for (int y = whole.y; y < whole.bottom(); ++y) {
        for (int x = whole.x; x < whole.right(); ++x) {
            if (device.pixel({origin.x + x, origin.y + y}) == color) {
                first = kerno::point_min(first, {x, y});
                end = kerno::point_max(end, {x + 1, y + 1});
            }
        }
    }
    return end.x == 0 ? Area{} : Area{first.x, first.y, end.x - first.x, end.y - first.y};
}

/// A skin whose form "Main" is white and holds `controls`, after the statements `before`.
inline std::string skin_with(std::string_view controls, std::string_view before = {}) {
    return std::string(before) + R"(
        form Main {
            point Size = 200, 160
            int StartPosition = 4
            picture Background = solid #FFFFFF )" +
           std::string(controls) + "}";
}

}  // namespace test
