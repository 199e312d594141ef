#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/device_path.h"

namespace platform {

/// Where the device's paths lie on the desktop: in the home, and for the program's folder also in
/// the shipped files, which the home's cover. Any thread.
class Storage {
public:
    struct Entry {
        std::u16string name;
        std::filesystem::path path;
    };

    /// Creates the program's folder in the home. `shipped` may be empty.
    Storage(std::filesystem::path home, std::filesystem::path shipped);

    /// What a reader sees at `path`; nothing if there is nothing.
    std::optional<std::filesystem::path> find(const DevicePath& path) const;

    /// The place in the home at which to write `path`; nothing if the device has no such folder.
    /// A folder that is only shipped so far is made in the home.
    std::optional<std::filesystem::path> place_for_writing(const DevicePath& path) const;

    /// The entries whose names match `mask`, sorted. A link back to a folder on the way there is
    /// left out, so that a walk ends.
    std::vector<Entry> list(const DevicePath& folder, std::u16string_view mask) const;

private:
    /// The places at which `path` may lie, the home's first.
    std::vector<std::filesystem::path> places(const DevicePath& path) const;

    std::filesystem::path home_;
    std::filesystem::path shipped_;
};

}  // namespace platform
