#pragma once

#include <filesystem>

#include "tools/skin_compiler/skin.h"

namespace skin_compiler {

/// Writes one zip archive that holds the skin and its pictures.
void save_archive(const Skin& skin, const std::filesystem::path& file);

/// Writes the bare skin, and its pictures as files beside it.
void save_plain(const Skin& skin, const std::filesystem::path& file);

}  // namespace skin_compiler
