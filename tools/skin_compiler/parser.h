#pragma once

#include <filesystem>
#include <string_view>

#include "tools/skin_compiler/skin.h"

namespace skin_compiler {

/// The skin that `source` describes. `file` names it in errors, and its includes and pictures are
/// looked for beside that. Throws SourceError at the first mistake.
Skin parse(std::string_view source, const std::filesystem::path& file);

}  // namespace skin_compiler
