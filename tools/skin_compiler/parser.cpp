/*
 * Turns a skin's source into a Skin by carrying out its statements as it reads them. A Block runs
 * the tokens of one file, section or template body, and starts a deeper Block for whatever is
 * nested in it. All of them add to one Compilation, so templates and pictures are shared, while
 * variables live in a chain of scopes and the Target says where properties go. The order of
 * statements matters: a variable or template has to be set before the statement that uses it runs.
 */
#include "tools/skin_compiler/parser.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "tools/skin_compiler/files.h"
#include "tools/skin_compiler/picture_reader.h"
#include "tools/skin_compiler/value_reader.h"

namespace skin_compiler {
namespace {

constexpr int max_depth = 64;
constexpr int min_coordinate = std::numeric_limits<std::int16_t>::min();
constexpr int max_coordinate = std::numeric_limits<std::int16_t>::max();

struct Template {
    std::vector<std::string> parameters;
    TokenStream body;
};

/// What statements add to: nothing at the top level, a form's own section, or just a section.
struct Target {
    Section* section = nullptr;
    Form* form = nullptr;
};

/// Reads `(a, b, ...)`, calling `read_item` for each.
void read_list(TokenStream& tokens, const auto& read_item) {
    tokens.expect("(");
    if (tokens.accept(")")) {
        return;
    }
    // After a comma another item has to follow, so (a, b) is a list and (a,) is an error raised by
    // read_item.
    do {
        read_item();
    } while (tokens.accept(","));
    tokens.expect(")");
}

std::u16string header_text(const Text& text) {
    // Counts UTF-16 units, so a character outside the basic plane takes two of the 31.
    if (text.units.size() > Skin::max_header_text) {
        throw SourceError(text.where, "the text is longer than " +
                                          std::to_string(Skin::max_header_text) + " characters");
    }
    return text.units;
}

/// What all the blocks of one compilation share.
struct Compilation {
    Skin skin;
    std::map<std::string, Template> templates;
};

/// Carries out the statements of one file or block.
class Block {
public:
    Block(Compilation& compilation, TokenStream tokens, Scope& scope, Target target, int depth)
        : compilation_(compilation),
          tokens_(std::move(tokens)),
          scope_(scope),
          target_(target),
          depth_(depth) {}

    void run() {
        while (!tokens_.at_end()) {
            where_ = tokens_.where();
            statement(tokens_.expect_word("a statement"));
        }
    }

private:
    // The first four keywords work in every block, whatever its target. Only then does the target
    // decide: without a section the statement belongs to the top level, otherwise it is a control
    // or a property.
    void statement(const std::string& keyword) {
        if (keyword == "include") {
            include();
        } else if (keyword == "let") {
            let();
        } else if (keyword == "template") {
            define_template();
        } else if (keyword == "use") {
            use_template();
        } else if (target_.section == nullptr) {
            top_level_statement(keyword);
        } else if (keyword == "control") {
            control();
        } else {
            property(keyword, *target_.section);
        }
    }

    void top_level_statement(const std::string& keyword) {
        if (keyword == "name") {
            skin_.name = header_text(values_.text());
        } else if (keyword == "devices") {
            skin_.devices = header_text(values_.text());
        } else if (keyword == "screen") {
            screen();
        } else if (keyword == "form") {
            Form& form = skin_.forms[values_.name()];
            // The form serves both as the section for properties and as the owner of controls.
            // Kinds and controls pass no form, which is why a control inside them is refused. A
            // name that was used before opens the same form again and adds to it.
            run_section({&form, &form});
        } else if (keyword == "kind") {
            run_section({&skin_.kinds[values_.name()]});
        } else {
            fail("unknown statement '" + keyword + "'");
        }
    }

    void include() {
        // Relative to the file that holds this statement. In a template's body that is the file
        // with the template, not the one that uses it, because tokens keep their location.
        const std::filesystem::path file = where_.file.parent_path() / values_.string();
        const std::optional<std::string> source = read_file(file);
        if (!source) {
            fail("cannot read '" + file.string() + "'");
        }
        // The included statements run in the same scope and for the same target, so their
        // variables stay set afterwards, and a file included within a form can add controls to it.
        run_nested(TokenStream(tokenize(*source, {file})), scope_, target_);
    }

    void let() {
        const std::string name = tokens_.expect_word("a variable's name");
        tokens_.expect("=");
        // The value is read before the name is set, and only in the innermost scope. With an outer
        // a of 2, let a = a + 1 in a section gives 3 there and leaves 2 outside.
        scope_.set(name, values_.value());
    }

    void define_template() {
        const std::string name = tokens_.expect_word("a template's name");
        std::vector<std::string> parameters;
        read_list(tokens_, [&] { parameters.push_back(tokens_.expect_word("a parameter")); });
        // The body is stored unread, so mistakes in it show only when it is used. A later template
        // of the same name replaces this one, and one defined inside a section remains known after
        // it.
        compilation_.templates.insert_or_assign(name, Template{parameters, tokens_.expect_block()});
    }

    void use_template() {
        const std::string name = tokens_.expect_word("a template's name");
        const auto found = compilation_.templates.find(name);
        if (found == compilation_.templates.end()) {
            fail("unknown template '" + name + "'");
        }
        const Template& used = found->second;
        std::vector<Value> arguments;
        // Arguments are calculated here, in the caller's scope, before the parameters exist.
        read_list(tokens_, [&] { arguments.push_back(values_.value()); });
        if (arguments.size() != used.parameters.size()) {
            fail("'" + name + "' takes " + std::to_string(used.parameters.size()) + " arguments");
        }
        // The body sees its parameters first and then the variables of the place that uses it, not
        // those of the place where it was defined.
        Scope inner(&scope_);
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            inner.set(used.parameters[i], arguments[i]);
        }
        // Passes a copy of the body, so each use starts at its first token, and a body that
        // redefines its own template does not disturb the run.
        run_nested(used.body, inner, target_);
    }

    void screen() {
        if (skin_.screens.size() == Skin::max_screens) {
            fail("a skin suits at most " + std::to_string(Skin::max_screens) + " screens");
        }
        skin_.screens.push_back(values_.point(0, max_coordinate));
    }

    void control() {
        if (target_.form == nullptr) {
            fail("a control belongs directly in a form");
        }
        const Text name = values_.name();
        // A name followed directly by a block only sets properties. Anything else before the block
        // is the control's kind and also puts it in the form's list, which may happen once for
        // each name.
        if (tokens_.peek().kind != Token::Kind::Symbol) {
            list_control({name, values_.text()});
        }
        run_section({&target_.form->controls[name]});
    }

    void list_control(ListedControl control) {
        std::vector<ListedControl>& list = target_.form->control_list;
        // Compares the units alone, since the two locations differ even when the names are equal.
        if (std::ranges::any_of(list, [&](const ListedControl& listed) {
                return listed.name.units == control.name.units;
            })) {
            fail("the form lists this control already");
        }
        list.push_back(std::move(control));
    }

    void property(const std::string& type, Section& section) {
        if (type == "int") {
            assign(section.integers, [&] { return values_.number(); });
        } else if (type == "point") {
            assign(section.points, [&] { return values_.point(min_coordinate, max_coordinate); });
        } else if (type == "string") {
            assign(section.strings, [&] { return values_.text(); });
        } else if (type == "picture") {
            // The picture joins the set as it is read, and stays there even if a later statement
            // gives this property another picture.
            assign(section.pictures, [&] { return read_picture(tokens_, scope_, skin_.pictures); });
        } else if (type == "color") {
            assign(section.colors, [&] { return values_.color(); });
        } else if (type == "font") {
            assign(section.fonts, [&] { return font_index(values_.text().units); });
        } else {
            fail("unknown property type '" + type + "'");
        }
    }

    void assign(auto& table, const auto& read_value) {
        const Text key = values_.name();
        tokens_.expect("=");
        // The right side is evaluated first, so the value is complete before the entry appears. A
        // repeated key takes the new value, which lets statements after a template override what
        // it set.
        table[key] = read_value();
    }

    std::size_t font_index(const std::u16string& spec) {
        // For a new font the search ends at size(), which is just the index that push_back() then
        // gives it.
        const std::size_t index = std::ranges::find(skin_.fonts, spec) - skin_.fonts.begin();
        if (index == skin_.fonts.size()) {
            skin_.fonts.push_back(spec);
        }
        return index;
    }

    void run_section(Target target) {
        Scope inner(&scope_);
        // Takes the block out of this stream, braces included, so this Block goes on after the
        // closing brace. Variables set inside vanish with the inner scope.
        run_nested(tokens_.expect_block(), inner, target);
    }

    void run_nested(TokenStream tokens, Scope& scope, Target target) {
        // Sections count as well as templates and includes. The first file runs at depth 0, so 64
        // nested levels work and the next one fails. Without this limit a template that uses
        // itself would recurse until the stack ran out.
        if (depth_ == max_depth) {
            fail("templates or includes lead back to themselves");
        }
        Block(compilation_, std::move(tokens), scope, target, depth_ + 1).run();
    }

    [[noreturn]] void fail(const std::string& message) const { throw SourceError(where_, message); }

    Compilation& compilation_;
    // Members are initialised in the order they are declared, so this has to stay below
    // compilation_, and values_ below tokens_ and scope_.
    Skin& skin_ = compilation_.skin;
    TokenStream tokens_;
    Scope& scope_;
    ValueReader values_{tokens_, scope_};
    Target target_;
    int depth_;
    /// Where the present statement begins.
    Location where_;
};

}  // namespace

Skin parse(std::string_view source, const std::filesystem::path& file) {
    Compilation compilation;
    Scope globals;
    Block(compilation, TokenStream(tokenize(source, {file})), globals, {}, 0).run();
    // A member of a local is not moved by a plain return, so without the move the whole skin would
    // be copied.
    return std::move(compilation.skin);
}

}  // namespace skin_compiler
