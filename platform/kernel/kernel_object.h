#pragma once

#include <memory>
#include <mutex>

#include "platform/api/system.h"
#include "platform/kernel/handle_table.h"

namespace platform {

/// What a `HANDLE` or a registry key stands for. None refers to the `Kernel`, so each may outlive
/// the device.
class KernelObject {
public:
    virtual ~KernelObject() = default;
};

/// What `WaitForSingleObject` takes.
class Waitable : public KernelObject {
public:
    [[nodiscard]] virtual bool wait() = 0;
};

/// The process's open kernel objects. Any thread.
class KernelObjects {
public:
    /// Never destroyed, because static objects close their handles at exit.
    static KernelObjects& instance() {
        static auto* const objects = new KernelObjects;
        return *objects;
    }

    HANDLE add(std::shared_ptr<KernelObject> object) {
        const std::lock_guard lock(mutex_);
        return table_.add(std::move(object));
    }

    /// Null, and `ERROR_INVALID_HANDLE`, if the handle is stale or of another kind.
    template <class Object>
    std::shared_ptr<Object> find(HANDLE handle) const {
        const std::lock_guard lock(mutex_);
        auto object = std::dynamic_pointer_cast<Object>(table_.find(handle));
        if (!object) {
            SetLastError(ERROR_INVALID_HANDLE);
        }
        return object;
    }

    template <class Object>
    bool close(HANDLE handle) {
        // Held here so that it is destroyed outside the lock.
        const auto object = find<Object>(handle);
        const std::lock_guard lock(mutex_);
        return object && table_.remove(handle);
    }

    std::size_t size() const {
        const std::lock_guard lock(mutex_);
        return table_.size();
    }

private:
    mutable std::mutex mutex_;
    HandleTable<HANDLE, KernelObject> table_;
};

template <class Object, class... Arguments>
HANDLE open_object(Arguments&&... arguments) {
    return KernelObjects::instance().add(
        std::make_shared<Object>(std::forward<Arguments>(arguments)...));
}

template <class Object>
std::shared_ptr<Object> find_object(HANDLE handle) {
    return KernelObjects::instance().find<Object>(handle);
}

template <class Object>
bool close_object(HANDLE handle) {
    return KernelObjects::instance().close<Object>(handle);
}

/// Sets the last error and returns `result`.
template <class Result>
Result fail(DWORD error, Result result) {
    SetLastError(error);
    return result;
}

}  // namespace platform
