#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/kernel/kernel.h"
#include "platform/kernel/storage.h"

namespace platform {

/// `Storage::find` on the running device; nothing while none runs.
inline std::optional<std::filesystem::path> path_for_reading(std::u16string_view device_path) {
    const Kernel* kernel = Kernel::current();
    const auto path = DevicePath::parse(device_path);
    return kernel && path ? kernel->storage().find(*path) : std::nullopt;
}

/// `Storage::place_for_writing` on the running device; nothing while none runs.
inline std::optional<std::filesystem::path> path_for_writing(std::u16string_view device_path) {
    const Kernel* kernel = Kernel::current();
    const auto path = DevicePath::parse(device_path);
    return kernel && path ? kernel->storage().place_for_writing(*path) : std::nullopt;
}

}  // namespace platform
