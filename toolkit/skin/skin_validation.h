#pragma once

#include "toolkit/skin/skin_data.h"
#include "toolkit/skin/skin_header.h"

namespace vestor {

/// Whether all that the header leads to can be read without further checks: every node, table and
/// text lies inside the data, every picture and font index inside its list, and every walk of a
/// tree ends. Nodes may be unaligned, trees unbalanced, and tables and control trees shared.
///
/// No node is looked at twice and nothing recurses, whatever the file holds.
bool is_sound_skin(const SkinData& data, const SkinHeader& header);

}  // namespace vestor
