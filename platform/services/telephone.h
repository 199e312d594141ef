#pragma once

#include <string_view>

namespace platform {

/// Hands the number to the desktop's `tel:` handler and says so in a notice. False when it is
/// blank or could not be handed over. Does not wait. UI thread only.
bool place_call(std::u16string_view number);

}  // namespace platform
