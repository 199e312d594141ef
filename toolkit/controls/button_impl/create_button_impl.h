#pragma once

#include <memory>

#include "toolkit/controls/button_impl/control_button_impl.h"

namespace vestor {

class ControlCheckBox;

/// The platform part that the button's action calls for on this device; never null.
std::unique_ptr<ControlButtonImpl> create_button_impl(ControlButtonBase& button);

/// The same for a check box. Any action but `Nothing` and `NoMenu` is fatal.
std::unique_ptr<ControlButtonImpl> create_checkbox_impl(ControlCheckBox& check_box);

}  // namespace vestor
