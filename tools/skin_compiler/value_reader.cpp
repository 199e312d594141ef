/*
 * Calculates the values in a skin's source while reading them. value() handles sums, product() the
 * operators that bind tighter, and factor() single values, signs and parentheses, which lead back
 * to value(). The typed readers call value() and then check what came out, noting the location
 * beforehand because reading moves the stream on. Strings pass through interpolate(), which runs a
 * new reader over each expression in braces.
 */
#include "tools/skin_compiler/value_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <utility>

namespace skin_compiler {
namespace {

template <typename T>
T as(const Value& value, const std::string& what, const Location& where) {
    if (const T* held = std::get_if<T>(&value)) {
        return *held;
    }
    throw SourceError(where, "expected " + what);
}

template <typename T>
T parse_digits(const Token& token, int base, const std::string& what) {
    T value{};
    const char* end = token.text.data() + token.text.size();
    const auto result = std::from_chars(token.text.data(), end, value, base);
    // from_chars() stops at the first character that does not fit, so 12px is caught by the end
    // pointer, and a number too large for the type by the error code.
    if (result.ec != std::errc() || result.ptr != end) {
        throw SourceError(token.where, "'" + token.text + "' is not " + what);
    }
    return value;
}

Color parse_color(Token token) {
    if (token.text.size() == 6) {
        // Without an alpha the colour is opaque: FF8000 becomes FF8000FF and is split into 255,
        // 128, 0 and 255, the first pair being the highest byte.
        token.text += "FF";
    }
    if (token.text.size() != 8) {
        throw SourceError(token.where, "a colour is #RRGGBB or #RRGGBBAA");
    }
    const auto rgba = parse_digits<std::uint32_t>(token, 16, "a colour");
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

// Works in 64 bits, where no result of two ints can overflow. Division rounds towards zero, so -7
// / 2 is -3 and -7 % 2 is -1. The caller has to rule out a zero divisor.
std::int64_t apply(char operation, std::int64_t a, std::int64_t b) {
    switch (operation) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '/': return a / b;
    default: return a % b;
    }
}

int calculate(const Token& operation, const Value& left, const Value& right) {
    // Operators take numbers only, so strings and colours can stand only by themselves. Strings
    // are joined by interpolation instead.
    const int a = as<int>(left, "a number", operation.where);
    const int b = as<int>(right, "a number", operation.where);
    if (b == 0 && (operation.text == "/" || operation.text == "%")) {
        throw SourceError(operation.where, "division by zero");
    }
    const std::int64_t result = apply(operation.text.front(), a, b);
    if (!std::in_range<int>(result)) {
        throw SourceError(operation.where, "the result is too large");
    }
    return static_cast<int>(result);
}

std::ostream& operator<<(std::ostream& out, Color color) {
    // The width holds for one output only and so is set for each byte. An int parameter makes the
    // byte print as digits, not as a character.
    const auto write = [&](int byte) { out << std::setw(2) << byte; };
    out << '#' << std::hex << std::setfill('0');
    write(color.red);
    write(color.green);
    write(color.blue);
    // An opaque colour keeps the short form, as in #FF8000, while half transparency gives
    // #FF800080.
    if (color.alpha != 255) {
        write(color.alpha);
    }
    return out;
}

std::string to_string(const Value& value) {
    std::ostringstream out;
    std::visit([&](const auto& held) { out << held; }, value);
    return out.str();
}

}  // namespace

Value ValueReader::value() { return operations("+-", &ValueReader::product); }

int ValueReader::number() {
    const Location where = tokens_.where();
    return as<int>(value(), "a number", where);
}

int ValueReader::number(int min, int max) {
    const Location where = tokens_.where();
    const int result = number();
    // Both limits are allowed.
    if (result < min || result > max) {
        throw SourceError(where, std::to_string(result) + " is not between " + std::to_string(min) +
                                     " and " + std::to_string(max));
    }
    return result;
}

Point ValueReader::point(int min, int max) {
    const int x = number(min, max);
    tokens_.expect(",");
    return {x, number(min, max)};
}

Color ValueReader::color() {
    const Location where = tokens_.where();
    return as<Color>(value(), "a colour", where);
}

std::string ValueReader::string() {
    const Location where = tokens_.where();
    // Nothing is converted: a number n is refused here, but "{n}" is a string.
    return as<std::string>(value(), "a string", where);
}

Text ValueReader::text() {
    const Location where = tokens_.where();
    return Text::from_utf8(string(), where);
}

Text ValueReader::name() {
    // A bare word is the name itself and not a variable. To build a name from a variable n, quote
    // it, as in "Row{n}".
    if (tokens_.peek().kind == Token::Kind::String) {
        return text();
    }
    const Location where = tokens_.where();
    return Text::from_utf8(tokens_.expect_word("a name"), where);
}

std::string ValueReader::interpolate(std::string_view text, Location where) const {
    std::string result;
    for (std::size_t open = 0; (open = text.find('{')) != std::string_view::npos;) {
        const std::string_view plain = text.substr(0, open);
        result += plain;
        where.line += static_cast<int>(std::ranges::count(plain, '\n'));
        text.remove_prefix(open + 1);
        // A doubled brace stands for one plain brace and starts no expression.
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        // The expression ends at the first closing brace. With n as 8, "w={n*2}px" becomes
        // "w=16px".
        const std::string_view expression = text.substr(0, text.find('}'));
        // The closing brace goes along, so that expect() below can tell that the expression used
        // up all before it. If there is none, substr() stops at the end of the text and that
        // expect() throws.
        TokenStream inner(tokenize(text.substr(0, expression.size() + 1), where));
        // The outcome goes straight to the result and is not searched for braces again.
        result += to_string(ValueReader(inner, scope_).value());
        inner.expect("}");
        text.remove_prefix(expression.size() + 1);
    }
    return result += text;
}

Value ValueReader::operations(std::string_view symbols, Value (ValueReader::*operand)()) {
    Value result = (this->*operand)();
    // Operators of equal rank apply from left to right, so 10 - 4 - 3 is 3. Line breaks are not
    // tokens, so a value goes on if the next line starts with an operator; statements start with a
    // word and cannot be mixed up with that.
    while (tokens_.peek().kind == Token::Kind::Symbol &&
           symbols.find(tokens_.peek().text) != std::string_view::npos) {
        const Token& operation = tokens_.take();
        result = calculate(operation, result, (this->*operand)());
    }
    return result;
}

Value ValueReader::product() { return operations("*/%", &ValueReader::factor); }

Value ValueReader::factor() {
    // The reference outlives the calls that take the token, because the stream only moves its
    // position.
    const Token& token = tokens_.peek();
    if (tokens_.accept("-")) {
        // The sign covers just the next factor, and is worked out as 0 minus it, with the same
        // checks as any subtraction.
        return calculate(token, 0, factor());
    }
    if (tokens_.accept("(")) {
        Value inner = value();
        tokens_.expect(")");
        return inner;
    }
    switch (token.kind) {
    case Token::Kind::Number: return parse_digits<int>(tokens_.take(), 10, "a whole number");
    case Token::Kind::Color: return parse_color(tokens_.take());
    case Token::Kind::String: return interpolate(tokens_.take().text, token.where);
    // Variables are looked up as the value is read, so a template's body gets the present values
    // at each use.
    case Token::Kind::Word: return scope_.get(tokens_.take().text, token.where);
    default: tokens_.fail_expected("a value");
    }
}

}  // namespace skin_compiler
