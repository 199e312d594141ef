#pragma once

#include "platform/api/types.h"

namespace platform {

enum class DeviceKind { Smartphone, PocketPc, PocketPcSoftKeys };

/// Which handset is being played, and on what screen.
struct DeviceProfile {
    DeviceKind kind = DeviceKind::Smartphone;
    int width = 480;
    int height = 640;

    constexpr bool is_smartphone() const { return kind == DeviceKind::Smartphone; }
    constexpr bool has_soft_keys() const { return kind != DeviceKind::PocketPc; }

    /// 2 on the high-resolution screens.
    constexpr int scale() const { return width > 320 ? 2 : 1; }

    /// The height of the title bar, and of the menu bar.
    constexpr int bar_height() const {
        const bool small_screen = width / scale() == 176;
        return (small_screen ? 20 : is_smartphone() ? 27 : 26) * scale();
    }

    /// The screen between the two bars.
    constexpr RECT work_area() const { return {0, bar_height(), width, height - bar_height()}; }

    /// The height of a Pocket PC's input panel, which covers the bottom of the work area when up.
    constexpr int input_panel_height() const { return is_smartphone() ? 0 : 80 * scale(); }

    friend bool operator==(const DeviceProfile&, const DeviceProfile&) = default;
};

/// Every handset and screen that can be played.
inline constexpr DeviceProfile device_profiles[] = {
    {DeviceKind::Smartphone, 176, 220},       {DeviceKind::Smartphone, 240, 320},
    {DeviceKind::Smartphone, 352, 440},       {DeviceKind::Smartphone, 480, 640},
    {DeviceKind::PocketPc, 240, 320},         {DeviceKind::PocketPc, 320, 240},
    {DeviceKind::PocketPc, 480, 640},         {DeviceKind::PocketPc, 640, 480},
    {DeviceKind::PocketPcSoftKeys, 240, 320}, {DeviceKind::PocketPcSoftKeys, 320, 240},
    {DeviceKind::PocketPcSoftKeys, 480, 640}, {DeviceKind::PocketPcSoftKeys, 640, 480},
};

}  // namespace platform
