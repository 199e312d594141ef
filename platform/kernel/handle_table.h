#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace platform {

/// A number that no handle of any kind has had in this process. Any thread.
inline std::uintptr_t new_handle_value() {
    // Above the small ids and the registry's root keys, which are handles too.
    static std::atomic<std::uintptr_t> next = 0x80010000;
    return next++;
}

/// The objects behind one kind of handle, in the order they were added. Not synchronised.
///
/// Ownership is shared, so that a caller can keep an object through a call that closes its handle.
template <class Handle, class Object>
class HandleTable {
public:
    Handle add(std::shared_ptr<Object> object) {
        const Handle handle{new_handle_value()};
        objects_.emplace(handle, std::move(object));
        return handle;
    }

    /// Null for a null or stale handle.
    std::shared_ptr<Object> find(Handle handle) const {
        const auto found = objects_.find(handle);
        return found == objects_.end() ? nullptr : found->second;
    }

    /// Makes the handle stale and returns its object, or null.
    std::shared_ptr<Object> remove(Handle handle) {
        auto node = objects_.extract(handle);
        return node ? std::move(node.mapped()) : nullptr;
    }

    std::size_t size() const { return objects_.size(); }
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::map<Handle, std::shared_ptr<Object>> objects_;
};

}  // namespace platform
