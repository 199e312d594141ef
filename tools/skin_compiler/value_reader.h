#pragma once

#include <string>
#include <string_view>

#include "tools/skin_compiler/scope.h"
#include "tools/skin_compiler/skin.h"
#include "tools/skin_compiler/token_stream.h"

namespace skin_compiler {

/// Reads expressions and works them out. One of the wrong type or range is a SourceError.
class ValueReader {
public:
    ValueReader(TokenStream& tokens, const Scope& scope) : tokens_(tokens), scope_(scope) {}

    Value value();
    int number();
    int number(int min, int max);
    /// Two numbers with a comma between them.
    Point point(int min, int max);
    Color color();
    std::string string();
    Text text();
    /// A bare word as it stands, or a string.
    Text name();

    /// `text`, which begins at `where`, with each `{expression}` replaced by its value and each
    /// `{{` by a brace.
    std::string interpolate(std::string_view text, Location where) const;

private:
    Value operations(std::string_view symbols, Value (ValueReader::*operand)());
    Value product();
    Value factor();

    TokenStream& tokens_;
    const Scope& scope_;
};

}  // namespace skin_compiler
