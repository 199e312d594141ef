#pragma once

#include "foundation/kerno/nocopy.h"
#include "platform/api/gdi.h"

namespace vestor {

/// A memory device context that has a bitmap selected for as long as it lives.
class HDCSelector : kerno::Nocopy {
public:
    /// A null bitmap gives a null context. One that cannot be selected is a fatal error.
    HDCSelector(HDC compatible_with, HBITMAP bitmap);
    ~HDCSelector();

    HDC get() const { return context_.get(); }

private:
    UniqueDC context_;
    HBITMAP previous_{};
};

}  // namespace vestor
