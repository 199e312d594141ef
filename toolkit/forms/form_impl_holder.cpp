#include "toolkit/forms/form_impl_holder.h"

#include "toolkit/forms/form_impl.h"

namespace vestor {

FormImplHolder::FormImplHolder(HWND owner_window)
    : form_impl_(std::make_unique<FormImpl>(owner_window)) {}

FormImplHolder::~FormImplHolder() = default;

}  // namespace vestor
