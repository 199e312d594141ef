#pragma once

#include <utility>

#include "platform/api/com.h"

namespace os {

/// Holds one reference to a COM interface, or none.
template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr& other) { assign(other.pointer_); }
    ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ~ComPtr() { assign(nullptr); }

    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(pointer_, other.pointer_);
        return *this;
    }

    /// Holds a new object of the class, or none when there is no such class or interface.
    void create_instance(const GUID& class_id, IUnknown* outer, DWORD context) {
        void* created = nullptr;
        CoCreateInstance(class_id, outer, context, IUnknown::iid, &created);
        ComPtr<IUnknown> object;
        *object.put() = static_cast<IUnknown*>(created);
        query_from(object.get());
    }

    /// Holds the object's `Interface`, or none when it lacks it.
    void query_from(IUnknown* object) {
        void* found = nullptr;
        if (object != nullptr) {
            object->QueryInterface(Interface::iid, &found);
        }
        *put() = static_cast<Interface*>(found);
    }

    /// Takes a reference of its own.
    void assign(Interface* pointer) {
        if (pointer != nullptr) {
            pointer->AddRef();
        }
        if (Interface* const old = std::exchange(pointer_, pointer)) {
            old->Release();
        }
    }

    /// Empties the holder and gives the place where a call stores the interface that it hands out.
    Interface** put() {
        assign(nullptr);
        return &pointer_;
    }

    bool is_valid() const { return pointer_ != nullptr; }
    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }

private:
    Interface* pointer_ = nullptr;
};

}  // namespace os
