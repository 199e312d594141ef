#pragma once

#include <atomic>
#include <utility>

#include "platform/api/com.h"

namespace platform {

/// Implements `IUnknown` for an object that offers `Interface`. `Inherited` are the interfaces
/// between that one and `IUnknown`, which it answers to as well.
template <class Interface, class... Inherited>
class ComObject : public Interface {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT QueryInterface(const GUID& interface_id, void** object) final {
        if (object == nullptr) {
            return E_INVALIDARG;
        }
        *object = nullptr;
        const bool offered = offer<Interface>(interface_id, *object) ||
                             (offer<Inherited>(interface_id, *object) || ...) ||
                             offer<IUnknown>(interface_id, *object);
        return offered ? S_OK : E_NOINTERFACE;
    }

    DWORD AddRef() final { return ++references_; }

    DWORD Release() final {
        const DWORD left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

protected:
    ~ComObject() override = default;

private:
    template <class Offered>
    bool offer(const GUID& interface_id, void*& object) {
        if (interface_id != Offered::iid) {
            return false;
        }
        AddRef();
        object = static_cast<Offered*>(this);
        return true;
    }

    std::atomic<DWORD> references_ = 1;
};

/// Makes an `Object` and gives its one reference to the caller through `out`.
template <class Object, class Interface, class... Arguments>
HRESULT hand_out(Interface** out, Arguments&&... arguments) {
    if (out == nullptr) {
        return E_INVALIDARG;
    }
    *out = new Object(std::forward<Arguments>(arguments)...);
    return S_OK;
}

/// Gives the caller a copy of `text` to free.
inline HRESULT hand_out(BSTR* out, std::u16string_view text) {
    if (out == nullptr) {
        return E_INVALIDARG;
    }
    *out = SysAllocStringLen(text);
    return S_OK;
}

}  // namespace platform
