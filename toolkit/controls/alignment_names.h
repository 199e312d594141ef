#pragma once

#include <string_view>

#include "toolkit/graphics/alignment.h"

namespace vestor {

/// The alignment that a skin names; centred for any other text.
HAlignment parse_h_alignment(std::u16string_view name);
VAlignment parse_v_alignment(std::u16string_view name);

}  // namespace vestor
