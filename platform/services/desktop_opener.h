#pragma once

#include <string>

namespace platform {

struct OpeningNotices {
    /// Shown once the desktop has been asked.
    std::u16string started;
    /// Shown when it cannot be asked, or later when it turns out to have no program for this.
    std::u16string failed;
};

/// Has the desktop open `address`, which must begin with its scheme, through `xdg-open`. Does not
/// wait for that; false when it could not be started. UI thread only.
bool open_on_desktop(std::string address, const OpeningNotices& notices);

}  // namespace platform
