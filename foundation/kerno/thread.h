#pragma once

#include <atomic>

#include "foundation/kerno/nocopy.h"
#include "platform/api/system.h"

namespace kerno {

/// A worker thread with COM running. Its owner requests the stop, wakes it and joins it before
/// destroying it.
class Thread : Nocopy {
public:
    virtual ~Thread() = default;

    /// Clears the stop request. False while `run` is running or when no thread is to be had.
    bool start();
    /// Returns once `run` has, or at once when it was not started.
    void join();

    void request_stop() { stop_requested_ = true; }
    bool stop_requested() const { return stop_requested_; }

    /// Whether the caller runs on one of these, and so must leave the windows alone.
    static bool is_worker();

protected:
    virtual void run() = 0;

private:
    static DWORD thread_proc(void* thread);

    UniqueKernelHandle handle_;  // Only the owner's thread touches it.
    std::atomic<bool> running_ = false;
    std::atomic<bool> stop_requested_ = false;
};

}  // namespace kerno
