#pragma once

#include <set>
#include <string>
#include <string_view>

#include "app/model/settings.h"
#include "toolkit/skin/properties.h"

using SkinKinds = std::set<std::u16string>;

/// What the list's scroll bars are made from. They keep these kinds when the skin changes.
SkinKinds scroll_bar_kinds(const vestor::Properties& skin);

/// Loads a skin for this screen. True when it is valid and, in the loaded language, holds nothing
/// that would end the program as the main form is built from it or, with `kinds_in_use`, changes to
/// it. No form may be using `properties`.
bool try_skin(vestor::Properties& properties, std::u16string_view path,
              SkinKinds kinds_in_use = {});

/// Loads the settings' skin or, if that is not usable, the next installed one that is, which
/// then becomes the setting. When none is, the settings' own is loaded, and will report its fault.
/// Load the language first: the skins are tried in it.
void load_usable_skin(vestor::Properties& properties, Settings& settings);
