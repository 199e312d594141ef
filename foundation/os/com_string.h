#pragma once

#include <string_view>
#include <utility>

#include "foundation/kerno/nocopy.h"
#include "platform/api/com.h"

namespace os {

/// Frees the string that a COM call handed out.
class ComString : kerno::Nocopy {
public:
    ~ComString() { SysFreeString(text_); }

    /// Empties the holder and gives the place where a call stores its string.
    BSTR* put() {
        SysFreeString(std::exchange(text_, nullptr));
        return &text_;
    }

    bool is_valid() const { return text_ != nullptr; }
    std::u16string_view view() const { return {text_, SysStringLen(text_)}; }

private:
    BSTR text_ = nullptr;
};

}  // namespace os
