#pragma once

#include <filesystem>

#include "platform/kernel/file_descriptor.h"

namespace platform {

/// Opens, and makes if need be, the hidden folder in which the processes of one home meet. Each
/// user has one, closed to all others; none if something else has taken its place.
FileDescriptor open_instance_folder(const std::filesystem::path& home);

/// A path to something open that is short enough for a socket's address.
inline std::filesystem::path short_path_of(const FileDescriptor& opened) {
    return "/proc/self/fd/" + std::to_string(opened.get());
}

}  // namespace platform
