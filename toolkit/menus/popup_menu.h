#pragma once

#include <string>
#include <vector>

#include "foundation/kerno/point.h"
#include "platform/api/types.h"
#include "toolkit/graphics/alignment.h"
#include "toolkit/menus/menu_entry.h"

namespace vestor {

class Form;

/// What choosing a native menu item means. Both are empty for no choice.
struct MenuChoice {
    std::u16string command;
    Listener* owner = nullptr;
};

/// Hands a copy of the command to its owner, if it has one, so the handler may rebuild the menu
/// that `choice` lives in.
void send_command(const MenuChoice& choice);

/// Appends the entry's children to the menu. An item's native id is its index in `choices`.
void fill_native_menu(const MenuEntry& entry, HMENU menu, std::vector<MenuChoice>& choices);

/// Shows the entry's children at a point of the form's client area, and waits for the choice.
MenuChoice show_popup_menu(const Form& form, const MenuEntry& entry, kerno::Point point,
                           HAlignment h_alignment, VAlignment v_alignment);

}  // namespace vestor
