#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/surface.h"
#include "platform/shell/bars/button_bar.h"

namespace platform {

struct MenuBarResource {
    BarStyle style = BarStyle::SoftKeys;
    /// Placeholders, which the program renames or replaces.
    std::vector<BarButton> buttons;
};

// The resources of the program and of "tapres.dll", whose ids do not overlap.
std::optional<MenuBarResource> find_menu_bar_resource(UINT id);
std::optional<Surface> find_bitmap_resource(int id);

}  // namespace platform
