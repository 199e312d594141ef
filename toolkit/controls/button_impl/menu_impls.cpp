/*
 * Keeps a button's entry in its form's menus in step with the button. Visibility adds or removes
 * the item, other changes only notify the menu manager, and the entry is then filled from the
 * button's current state.
 */
#include "toolkit/controls/button_impl/menu_impls.h"

#include <algorithm>
#include <limits>

#include "toolkit/controls/control_check_box.h"
#include "toolkit/forms/form.h"

namespace vestor {
namespace {

/// Sorts buttons after the main-menu entries, whose order is their z-order alone.
constexpr int button_order_base = 1'000'000;

}  // namespace

ControlButtonImplMenu::ControlButtonImplMenu(ControlButtonBase& owner, std::u16string_view group,
                                             ButtonFlags flags)
    : ControlButtonImpl(owner, flags), menus_(owner.get_form().get_menu_manager()), group_(group) {
    // A button that starts hidden causes a removal here although its item was never added, so
    // `remove_item` has to accept that.
    set_visible(owner.is_visible());
}

ControlButtonImplMenu::~ControlButtonImplMenu() { menus_.remove_item(*this); }

void ControlButtonImplMenu::set_visible(bool visible) {
    if (visible) {
        menus_.add_item(*this);
    } else {
        menus_.remove_item(*this);
    }
}

MenuEntry ControlButtonImplMenu::fill_entry() {
    ControlButtonBase& button = get_owner();
    MenuEntry entry(button.get_id(), button.get_text());
    entry.enabled = button.is_enabled();
    entry.owner = &button;
    return entry;
}

int ControlButtonImplMenu::get_order() const {
    // Capping the z-order before the addition keeps the sum within an int: anything above
    // 2146483647 counts as that value.
    constexpr int highest = std::numeric_limits<int>::max() - button_order_base;
    return std::min(get_owner().get_z_order(), highest) + button_order_base;
}

ControlCheckBoxImplMenuSmartphone::ControlCheckBoxImplMenuSmartphone(ControlCheckBox& owner)
    : ControlButtonImplMenuSmartphone(owner), check_box_(owner) {}

MenuEntry ControlCheckBoxImplMenuSmartphone::fill_entry() {
    // Takes the common fields from the base, which knows nothing of check marks.
    MenuEntry entry = ControlButtonImplMenu::fill_entry();
    entry.checked = check_box_.is_checked();
    return entry;
}

}  // namespace vestor
