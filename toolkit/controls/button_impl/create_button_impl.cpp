/*
 * Picks the platform part of a button from its action and the kind of device. Smartphones move
 * most working buttons into the menus, while Pocket PCs keep them on the form and add soft keys
 * where the device has them. Check boxes pass through a stricter test first and then mostly share
 * the choice made for buttons.
 */
#include "toolkit/controls/button_impl/create_button_impl.h"

#include "foundation/kerno/text.h"
#include "foundation/os/fatal_error.h"
#include "toolkit/controls/button_impl/caption_impls.h"
#include "toolkit/controls/button_impl/close_impls.h"
#include "toolkit/controls/button_impl/ok_impls.h"
#include "toolkit/controls/control_check_box.h"
#include "toolkit/forms/platform_facts.h"

namespace vestor {
namespace {

using Impl = std::unique_ptr<ControlButtonImpl>;
using std::make_unique;

Impl plain(ControlButtonBase& button, ButtonFlags flags) {
    return make_unique<ControlButtonImpl>(button, flags);
}

/// A Smartphone has no stylus, so a button that asks for the focus is reached through the menu.
bool belongs_in_menu(const Control& button) {
    // The qualified call asks `Control` itself, so an answer given by a button class is passed
    // over.
    return button.get_creation_mode() == CreationMode::FromForm && button.Control::wants_focus();
}

Impl create_for_smartphone(ControlButtonBase& button) {
    switch (button.get_action()) {
    case ButtonAction::Nothing:
        // A button that stays out of the menu can still be painted and hit, but does not take the
        // focus.
        return belongs_in_menu(button) ? make_unique<ControlButtonImplMenuSmartphone>(button)
                                       : plain(button, pointer_only);
    case ButtonAction::Caption: return make_unique<ControlButtonImplCaptionSmartphone>(button);
    case ButtonAction::Close: return make_unique<ControlButtonCloseSmartphone>(button);
    case ButtonAction::Ok:
    case ButtonAction::Yes:
        return make_unique<ControlButtonImplMenuSmartphone>(button, ok_key_group);
    case ButtonAction::Cancel:
        return make_unique<ControlButtonImplMenuSmartphone>(button, menu_key_group);
    case ButtonAction::NoMenu: return plain(button, on_form);
    // Borders, corners, `Minimize`, `Maximize` and `SysMenu` end here, neither painted nor hit.
    default: return plain(button, off_form);
    }
}

// With soft keys the button appears twice, on the form and in the key's group; without them the
// form is its one place.
Impl on_form_and_soft_key(ControlButtonBase& button, std::u16string_view group) {
    return has_soft_keys() ? make_unique<ControlButtonImplMenu5Pocket>(button, group, on_form)
                           : plain(button, on_form);
}

Impl create_for_pocket_pc(ControlButtonBase& button) {
    switch (button.get_action()) {
    case ButtonAction::Nothing:
    case ButtonAction::Minimize:
    case ButtonAction::Maximize:
    case ButtonAction::NoMenu: return plain(button, on_form);
    case ButtonAction::Caption: return make_unique<ControlButtonImplCaptionPocket>(button);
    case ButtonAction::Close: return make_unique<ControlButtonImplClosePocket>(button);
    case ButtonAction::Ok:
        // Either way the title bar's Done button stands in for the one on the form; soft keys add
        // a menu entry.
        if (has_soft_keys()) {
            return make_unique<ControlButtonImplMenu5PocketOK>(button);
        }
        return make_unique<ControlButtonImplOKPocket>(button);
    case ButtonAction::Yes: return on_form_and_soft_key(button, ok_key_group);
    case ButtonAction::Cancel: return on_form_and_soft_key(button, menu_key_group);
    default: return plain(button, off_form);
    }
}

}  // namespace

Impl create_button_impl(ControlButtonBase& button) {
    return is_smartphone() ? create_for_smartphone(button) : create_for_pocket_pc(button);
}

Impl create_checkbox_impl(ControlCheckBox& check_box) {
    const ButtonAction action = check_box.get_action();
    if (!suits_check_box(action)) {
        os::fatal_error(
            u"ControlCheckBox::create_checkbox_impl",
            kerno::concat("Checkboxes and radiobuttons coud not have actions other "
                          "than NOTHING and BUTTON_NO_MENU id=",
                          check_box.get_id(), " action=", button_action_names.name_of(action)));
    }
    // Has to come before the general choice, which would give the same check box a menu entry
    // without a check mark. `NoMenu` boxes skip this and stay on the form.
    if (is_smartphone() && action == ButtonAction::Nothing && belongs_in_menu(check_box)) {
        return make_unique<ControlCheckBoxImplMenuSmartphone>(check_box);
    }
    return create_button_impl(check_box);
}

}  // namespace vestor
