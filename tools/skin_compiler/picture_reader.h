#pragma once

#include "tools/skin_compiler/scope.h"
#include "tools/skin_compiler/skin.h"
#include "tools/skin_compiler/token_stream.h"

namespace skin_compiler {

/// Reads the value of a picture property, and adds its picture to `pictures`:
///
///     "file.png" | "file.svg" [size W, H] | solid COLOUR [size W, H]
///     [crop X, Y, W, H] [border N | border L, T, R, B] [tiled]
PictureUse read_picture(TokenStream& tokens, const Scope& scope, PictureSet& pictures);

}  // namespace skin_compiler
