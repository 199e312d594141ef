#pragma once

#include <string_view>

#include "toolkit/menus/menu_entry.h"
#include "toolkit/skin/properties.h"

/// The commands of the main form's menu and soft keys.
namespace command {

inline constexpr std::u16string_view panel = u"Panel";
inline constexpr std::u16string_view menu = u"Menu";
inline constexpr std::u16string_view new_contact = u"MenuNew";
inline constexpr std::u16string_view sort = u"MenuSort";
inline constexpr std::u16string_view first_name_first = u"FirstNameLastName";
inline constexpr std::u16string_view last_name_first = u"LastNameFirstName";
inline constexpr std::u16string_view bold = u"MenuFontBold";
inline constexpr std::u16string_view about = u"About";
inline constexpr std::u16string_view exit = u"Exit";

/// Each of these is followed by a name.
inline constexpr std::u16string_view font_prefix = u"Font";
inline constexpr std::u16string_view layout_prefix = u"ChangePanel_";
inline constexpr std::u16string_view skin_prefix = u"Skin_";
inline constexpr std::u16string_view language_prefix = u"Language_";

}  // namespace command

/// Appends the main menu's entries, as the settings and the installed files are at this moment.
void fill_main_menu(vestor::MenuEntry& menu, const vestor::Properties& texts);
