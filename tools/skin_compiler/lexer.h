#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/skin_compiler/source_error.h"

namespace skin_compiler {

struct Token {
    enum class Kind { Word, Number, Color, String, Symbol, End };

    Kind kind = Kind::End;
    /// As it is written, but a string without its quotes and a colour without its `#`.
    std::string text;
    Location where;
};

/// The tokens of `source`, which begins at `where`. The last is an End.
std::vector<Token> tokenize(std::string_view source, Location where);

}  // namespace skin_compiler
