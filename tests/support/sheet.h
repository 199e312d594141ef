#pragma once

#include <memory>
#include <string>

#include "platform/graphics/graphics.h"
#include "tests/support/pixel_art.h"

namespace test {

/// Pixels to draw on, and a device context for them. The device's graphics must be running.
class Sheet {
public:
    explicit Sheet(const Art& art)
        : surface_(std::make_shared<platform::Surface>(surface_of(art))),
          context_(platform::Graphics::instance().create_context(surface_, surface_->bounds())) {}
    Sheet(int width, int height, char symbol = '.')
        : Sheet(Art(height, std::string(width, symbol))) {}

    HDC context() const { return context_.get(); }
    platform::Surface& surface() const { return *surface_; }
    Art art() const { return art_of(*surface_); }
    RECT ink() const { return ink_bounds(*surface_); }

private:
    std::shared_ptr<platform::Surface> surface_;
    UniqueDC context_;
};

}  // namespace test
