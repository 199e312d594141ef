#pragma once

#include <string>

#include "tools/skin_compiler/skin.h"

namespace skin_compiler {

/// The skin's binary form, without its picture files. Throws SourceError when the names and
/// strings outgrow the 64 KiB that their offsets reach.
std::string encode(const Skin& skin);

}  // namespace skin_compiler
