/*
 * Converts design lengths to pixels of the running device, and judges from the result whether its
 * work area is tall.
 */
#include "platform/shell/drawing/theme.h"

#include <cmath>

#include "platform/graphics/graphics.h"
#include "platform/graphics/rect.h"

namespace platform {

const DeviceProfile& screen_profile() { return Graphics::instance().profile(); }

int dp(int length) {
    constexpr int design_width = 240;
    constexpr double narrow_screen_factor = 0.8;

    const DeviceProfile& profile = screen_profile();
    // At scale 1.5 the limit is 360 pixels: on a 320 wide screen dp(10) is 10 * 1.5 * 0.8 = 12.
    const bool narrow = profile.width < design_width * profile.scale();
    return static_cast<int>(
        std::lround(length * profile.scale() * (narrow ? narrow_screen_factor : 1.0)));
}

bool has_tall_work_area() { return height_of(screen_profile().work_area()) >= dp(250); }

}  // namespace platform
