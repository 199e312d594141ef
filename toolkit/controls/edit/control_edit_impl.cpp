#include "toolkit/controls/edit/control_edit_impl.h"

#include "toolkit/controls/edit/control_edit_native_impl.h"
#include "toolkit/forms/platform_facts.h"

namespace vestor {

std::unique_ptr<ControlEditImpl> create_edit_impl(ControlEdit& edit) {
    if (is_smartphone()) {
        return std::make_unique<ControlEditNativeImpl>(edit);
    }
    return std::make_unique<ControlEditImpl>();
}

}  // namespace vestor
