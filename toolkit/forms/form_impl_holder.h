#pragma once

#include <memory>

#include "platform/api/types.h"

namespace vestor {

class FormImpl;

/// A form's first base, so that its window exists before its controls and outlives them.
class FormImplHolder {
protected:
    explicit FormImplHolder(HWND owner_window);
    ~FormImplHolder();

    FormImpl& get_form_impl() const { return *form_impl_; }

private:
    std::unique_ptr<FormImpl> form_impl_;
};

}  // namespace vestor
