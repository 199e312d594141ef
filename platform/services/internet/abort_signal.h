#pragma once

#include <atomic>

#include <sys/eventfd.h>

#include "platform/kernel/file_descriptor.h"

namespace platform {

/// Raised once, from any thread, and readable from then on to every `poll` that watches it.
class AbortSignal {
public:
    void raise() {
        raised_ = true;
        ::eventfd_write(event_.get(), 1);
    }

    bool is_raised() const { return raised_; }
    const FileDescriptor& descriptor() const { return event_; }

private:
    FileDescriptor event_{::eventfd(0, EFD_CLOEXEC)};
    std::atomic<bool> raised_ = false;
};

}  // namespace platform
