/*
 * Cuts a source into tokens, each marked with the file and line it stands on. tokenize() calls
 * next() until that gives an End, and next() skips blanks and comments before it judges by a
 * single character what follows. The unread view shrinks from the front as text is taken. Only the
 * skipping counts lines, because no token spans a line break.
 */
#include "tools/skin_compiler/lexer.h"

#include <algorithm>
#include <utility>

namespace skin_compiler {
namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr std::string_view symbols = "{}()=,+-*/%";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_word_character(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.';
}

class Lexer {
public:
    Lexer(std::string_view source, Location where) : rest_(source), where_(std::move(where)) {}

    Token next() {
        skip_blanks_and_comments();
        if (rest_.empty()) {
            return {Token::Kind::End, "", where_};
        }
        const char first = rest_.front();
        if (is_word_character(first)) {
            // A leading digit makes the whole word a Number, so 12px and 1.5 are one token each
            // and are refused only when they are read as a value.
            return {is_digit(first) ? Token::Kind::Number : Token::Kind::Word, take_word(), where_};
        }
        rest_.remove_prefix(1);
        if (first == '#') {
            return {Token::Kind::Color, take_word(), where_};
        }
        if (first == '"') {
            return {Token::Kind::String, take_string(), where_};
        }
        if (symbols.find(first) != std::string_view::npos) {
            return {Token::Kind::Symbol, {first}, where_};
        }
        throw SourceError(where_, std::string("unexpected character '") + first + "'");
    }

private:
    void skip_blanks_and_comments() {
        for (;;) {
            const std::string skipped = take(rest_.find_first_not_of(blanks));
            where_.line += static_cast<int>(std::ranges::count(skipped, '\n'));
            if (!rest_.starts_with("//")) {
                return;
            }
            // The line break stays, so that the next round counts it. Without one, take() gets
            // npos and takes all the rest.
            take(rest_.find('\n'));
        }
    }

    std::string take_word() {
        return take(std::ranges::find_if_not(rest_, is_word_character) - rest_.begin());
    }

    std::string take_string() {
        std::string text = take(rest_.find_first_of("\"\n"));
        // At the end of the source take(1) gives an empty string, which fails here just as a line
        // break does.
        if (take(1) != "\"") {
            throw SourceError(where_, "the string does not end on its line");
        }
        return text;
    }

    std::string take(std::size_t count) {
        // substr() cuts too large a count, npos included, down to what is left, so the view has to
        // shrink by the size of the result.
        std::string taken(rest_.substr(0, count));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest_;
    Location where_;
};

}  // namespace

std::vector<Token> tokenize(std::string_view source, Location where) {
    Lexer lexer(source, std::move(where));
    std::vector<Token> tokens;
    do {
        tokens.push_back(lexer.next());
    } while (tokens.back().kind != Token::Kind::End);
    return tokens;
}

}  // namespace skin_compiler
