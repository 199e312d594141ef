/*
 * Walks through a list of tokens, with one token of lookahead. The End that closes the list is
 * never passed, so peek() has a token to give at any time. The accept and expect functions build
 * on that, and a block is cut out as a stream of its own.
 */
#include "tools/skin_compiler/token_stream.h"

#include <utility>

namespace skin_compiler {

TokenStream::TokenStream(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

const Token& TokenStream::take() { return at_end() ? peek() : tokens_[position_++]; }

bool TokenStream::accept(std::string_view text) {
    const bool found = next_is(text);
    if (found) {
        take();
    }
    return found;
}

void TokenStream::expect(std::string_view text) {
    if (!accept(text)) {
        fail_expected("'" + std::string(text) + "'");
    }
}

std::string TokenStream::expect_word(std::string_view what) {
    if (peek().kind != Token::Kind::Word) {
        fail_expected(what);
    }
    return take().text;
}

TokenStream TokenStream::expect_block() {
    const Location start = where();
    expect("{");
    std::vector<Token> block;
    // Braces inside the block are kept and counted. In { a { b } c } the depth goes from 0 to 1
    // and back, and the last brace, met at depth 0, ends the loop.
    for (int depth = 0; depth > 0 || !next_is("}"); block.push_back(take())) {
        if (at_end()) {
            throw SourceError(start, "this '{' is never closed");
        }
        depth += static_cast<int>(next_is("{")) - static_cast<int>(next_is("}"));
    }
    // The new stream needs its own End, placed at the closing brace so that errors there point to
    // it.
    block.push_back({Token::Kind::End, "", take().where});
    return TokenStream(std::move(block));
}

void TokenStream::fail_expected(std::string_view what) const {
    const std::string found = at_end() ? "the end" : "'" + peek().text + "'";
    throw SourceError(where(), "expected " + std::string(what) + ", found " + found);
}

bool TokenStream::next_is(std::string_view text) const {
    const Token& next = peek();
    // The kind matters: a string that contains just a brace does not count as one.
    return (next.kind == Token::Kind::Word || next.kind == Token::Kind::Symbol) &&
           next.text == text;
}

}  // namespace skin_compiler
