#pragma once

#include <filesystem>

#include "platform/graphics/surface.h"

namespace platform {

/// Writes the colours, without alpha. False when the file cannot be written.
[[nodiscard]] bool save_png(Surface picture, const std::filesystem::path& file);

}  // namespace platform
