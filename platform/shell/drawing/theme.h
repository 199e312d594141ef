#pragma once

#include "platform/api/types.h"
#include "platform/graphics/surface.h"
#include "platform/kernel/device_profile.h"

namespace platform {

/// Not premultiplied.
namespace colors {

constexpr Pixel bar = 0xFF1B2430;
constexpr Pixel bar_pressed = 0xFF323F52;
constexpr Pixel bar_text = 0xFFF2F5FA;
constexpr Pixel bar_faint_text = 0xFF7C889B;

constexpr Pixel surface = 0xFFFFFFFF;
constexpr Pixel sunken = 0xFFF4F6FA;
constexpr Pixel hairline = 0xFFE3E7EE;
constexpr Pixel text = 0xFF1B2430;
constexpr Pixel secondary_text = 0xFF667085;
constexpr Pixel disabled_text = 0xFFA3ABBA;

constexpr Pixel accent = 0xFF2F6FED;
constexpr Pixel accent_tint = 0xFFE6EEFD;
constexpr Pixel selected_text = 0xFFBCD1FA;
constexpr Pixel call = 0xFF1E9E5A;
constexpr Pixel call_tint = 0xFFE3F4EB;
constexpr Pixel danger = 0xFFD64545;

constexpr Pixel scrim = 0x800D1218;
constexpr Pixel scroll_thumb = 0xA0667085;

}  // namespace colors

struct Font {
    /// The em height, in the units of `dp`.
    int size = 0;
    int weight = 0;
};

namespace fonts {

constexpr Font caption{11, 400};
constexpr Font body{14, 400};
constexpr Font label{14, 500};
constexpr Font title{16, 500};
constexpr Font headline{18, 500};

}  // namespace fonts

/// The running device's.
const DeviceProfile& screen_profile();

/// The pixels for a length that was designed on a screen of 240 by 320.
int dp(int length);

/// False on the smallest screens and on those that lie on their side.
bool has_tall_work_area();

/// The corner radius of menus, rows and buttons, and that of the things inside them.
inline int large_radius() { return dp(9); }
inline int small_radius() { return dp(6); }

constexpr RECT inset(const RECT& area, int x, int y) {
    return {area.left + x, area.top + y, area.right - x, area.bottom - y};
}

/// A square in the middle of `area`.
constexpr RECT centered_square(const RECT& area, int side) {
    const int left = (area.left + area.right - side) / 2;
    const int top = (area.top + area.bottom - side) / 2;
    return {left, top, left + side, top + side};
}

}  // namespace platform
