/*
 * Lists the actions a skin can give a button and ties each to its text.
 */
#pragma once

#include "toolkit/controls/name_table.h"

namespace vestor {

/// A button's "Action" property, which chooses its platform part.
enum class ButtonAction {
    Nothing,
    Caption,
    BorderLeft,
    BorderRight,
    BorderBottom,
    BorderTop,
    CornerBottomLeft,
    CornerBottomRight,
    CornerTopLeft,
    CornerTopRight,
    Close,
    Minimize,
    Maximize,
    SysMenu,
    Ok,
    Cancel,
    Yes,
    NoMenu,
};

// `create_checkbox_impl` treats an action that fails this test as fatal.
constexpr bool suits_check_box(ButtonAction action) {
    return action == ButtonAction::Nothing || action == ButtonAction::NoMenu;
}

// The texts stand in the order of the enumerators: `Close` and `BUTTON_CLOSE` are both at index
// 10. A new action needs its text at the same place.
inline constexpr NameTable<ButtonAction, ButtonAction::NoMenu> button_action_names{
    {u"NOTHING", u"CAPTION", u"BORDER_LEFT", u"BORDER_RIGHT", u"BORDER_BOTTOM", u"BORDER_TOP",
     u"CORNER_BOTTOM_LEFT", u"CORNER_BOTTOM_RIGHT", u"CORNER_TOP_LEFT", u"CORNER_TOP_RIGHT",
     u"BUTTON_CLOSE", u"BUTTON_MINIMIZE", u"BUTTON_MAXIMIZE", u"BUTTON_SYSMENU", u"BUTTON_OK",
     u"BUTTON_CANCEL", u"BUTTON_YES", u"BUTTON_NO_MENU"}};

}  // namespace vestor
