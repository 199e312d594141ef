#pragma once

namespace platform {

/// The connection to the desktop, which is open while this lives.
class SdlVideo {
public:
    /// Throws `std::runtime_error` when there is no desktop to show a window on. Only while the
    /// process has a single thread: it changes the environment and the locale, and may fork.
    SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();
};

}  // namespace platform
