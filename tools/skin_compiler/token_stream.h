#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/skin_compiler/lexer.h"

namespace skin_compiler {

/// Reads a file or a block token by token. What is expected and not there is a SourceError.
class TokenStream {
public:
    /// The last token must be an End.
    explicit TokenStream(std::vector<Token> tokens);

    bool at_end() const { return peek().kind == Token::Kind::End; }
    const Token& peek() const { return tokens_[position_]; }
    const Location& where() const { return peek().where; }
    /// Never moves past the end.
    const Token& take();

    /// Takes the next token if it is that word or symbol.
    bool accept(std::string_view text);
    void expect(std::string_view text);
    std::string expect_word(std::string_view what);
    /// What stands between the next `{` and its `}`.
    TokenStream expect_block();

    [[noreturn]] void fail_expected(std::string_view what) const;

private:
    bool next_is(std::string_view text) const;

    std::vector<Token> tokens_;
    std::size_t position_ = 0;
};

}  // namespace skin_compiler
