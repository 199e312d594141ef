#pragma once

#include <utility>

/// Owns a handle and gives it to `Close` at the end. The null handle stands for none.
template <class Handle, bool (*Close)(Handle)>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    ~UniqueHandle() { reset(); }

    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }

    Handle release() { return std::exchange(handle_, Handle{}); }

    void reset(Handle handle = {}) {
        if (const Handle old = std::exchange(handle_, handle); old != Handle{}) {
            Close(old);
        }
    }

private:
    Handle handle_{};
};
