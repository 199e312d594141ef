#pragma once

#include <string_view>

#include "app/model/settings.h"
#include "toolkit/skin/properties.h"

/// Loads a skin for this screen. True when it is valid and has every form, control and kind whose
/// absence would end the program. No form may be using `properties`.
bool try_skin(vestor::Properties& properties, std::u16string_view path);

/// Loads the settings' skin or, if that is not usable, the next installed one that is, which
/// then becomes the setting. When none is, the settings' own is loaded, and will report its fault.
void load_usable_skin(vestor::Properties& properties, Settings& settings);
