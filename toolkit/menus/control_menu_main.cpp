/*
 * Ties registration with the form to construction and destruction, and declines the keyboard
 * focus, as the control cannot be seen or hit.
 */
#include "toolkit/menus/control_menu_main.h"

#include "toolkit/forms/form.h"

namespace vestor {

ControlMenuMain::ControlMenuMain(Container& container, std::u16string_view id, CreationMode mode)
    : Control(container, id, mode) {
    set_want_focus(false);
    get_form().register_menu_main(*this);
}

ControlMenuMain::~ControlMenuMain() { get_form().unregister_menu_main(*this); }

}  // namespace vestor
