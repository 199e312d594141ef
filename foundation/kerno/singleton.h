#pragma once

#include "foundation/kerno/nocopy.h"
#include "foundation/os/fatal_error.h"

namespace kerno {

/// Base of a class `T` that has at most one object at a time.
template <class T>
class Singleton : Nocopy {
public:
    /// Null while there is none.
    static T* instance() { return static_cast<T*>(instance_); }

protected:
    Singleton() {
        if (instance_ != nullptr) {
            os::fatal_error(u"Singleton::Singleton()", u"Singleton is already instantiated");
        }
        instance_ = this;
    }
    ~Singleton() { instance_ = nullptr; }

private:
    static inline Singleton* instance_ = nullptr;
};

}  // namespace kerno
