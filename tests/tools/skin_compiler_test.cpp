/*
 * Runs skin source text through the compiler and checks the parsed skin, the saved archive or the
 * error message. The fixture owns a temporary folder in which the source is taken to lie, so a
 * test writes its includes and pictures there before it compiles. Faulty sources go through
 * parsing and encoding and come back as a message without the folder.
 */
#include <gmock/gmock.h>

#include "tests/support/temporary_directory.h"
#include "tools/skin_compiler/encoder.h"
#include "tools/skin_compiler/output.h"
#include "tools/skin_compiler/parser.h"

namespace skin_compiler {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;

/// One pixel: red, at half alpha.
constexpr std::string_view png =
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
    "\x00\x01\x08\x06\x00\x00\x00\x1F\x15\xC4\x89\x00\x00\x00\x0D\x49\x44\x41\x54\x78\x9C\x63"
    "\xF8\xCF\xC0\xD0\x00\x00\x04\x81\x01\x80\x2C\x55\xCE\xB0\x00\x00\x00\x00\x49\x45\x4E\x44"
    "\xAE\x42\x60\x82"sv;

class SkinCompiler : public testing::Test {
protected:
    // The name `main` gives relative includes and pictures their starting folder and shows up in
    // messages; no test writes such a file.
    Skin compile(const std::string& source) const { return parse(source, folder.path() / "main"); }

    std::string mistake_in(const std::string& source) const {
        try {
            encode(compile(source));
        } catch (const SourceError& error) {
            // Cuts off the folder and the separator after it, so a message must start with that
            // folder. An exception of another type passes through and fails the test.
            return std::string(error.what()).substr(folder.path().string().size() + 1);
        }
        return "none";
    }

    /// A kind with `count` lines, in which `{n}` counts from 1. Line `n` is line `n` of the source.
    static std::string numbered_lines(int count, const std::string& line) {
        std::string source = "kind K {";
        for (int n = 1; n <= count; ++n) {
            source += "let n = " + std::to_string(n) + " " + line + "\n";
        }
        return source + "}";
    }

    test::TemporaryDirectory folder;
};

// The template's own `side` has to end with each use: 4 * 2 is 8 and 4 * 3 is 12, while a leaking
// value would make the second 8 * 3 = 24.
TEST_F(SkinCompiler, TemplatesSeeTheVariablesOfThePlaceOfUse) {
    folder.write_file("parts/shared", R"(
        template box(n) { let side = side * n  int "Side{n}" = side  int Order = 1 })");
    // `side` is 2 + (18 / 4 % 3) + 1: the division gives 4, the remainder 1 and the sum 4. Both
    // blocks for K fill one section, where the last `Order` wins.
    const Skin skin = compile(R"(
        include "parts/shared"
        let side = 2 + 3 * (7 - 1) / 4 % 3 - -1  // 4
        kind K { use box(2)  use box(3)  int Order = 2 }
        kind K { let ink = #0A0B0C  string Text = "{{{side}} {ink} {#01020304} é" })");

    const Section& kind = skin.kinds.at({u"K"});
    EXPECT_EQ(kind.integers.at({u"Side2"}), 8);
    EXPECT_EQ(kind.integers.at({u"Side3"}), 12);
    EXPECT_EQ(kind.integers.at({u"Order"}), 2);
    // `{{` yields one brace, `{side}` yields 4, and the brace left over is kept, which gives
    // `{4}`.
    EXPECT_EQ(kind.strings.at({u"Text"}).units, u"{4} #0a0b0c #01020304 é");
}

TEST_F(SkinCompiler, PicturesAreStoredOnceAndMaskedOnlyWhenTheyNeedIt) {
    folder.write_file("a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2">
        <rect width="2" height="2" fill="red"/></svg>)");
    folder.write_file("b.png", png);
    const Skin skin = compile(R"(kind K {
        picture A = "a.svg" size 4, 6  picture Again = "a.svg" size 4, 6 border 1
        picture B = "b.png" })");

    ASSERT_EQ(skin.pictures.entries().size(), 2U);
    EXPECT_EQ(skin.pictures.entries()[0].height, 6);
    const std::string a = skin.pictures.entries()[0].name;
    const std::string b = skin.pictures.entries()[1].name;
    const auto named = [](const std::string& name) { return Field(&NamedFile::name, name); };
    // The opaque SVG gets a file at double scale and no mask; the half-transparent PNG gets a
    // mask, `_8`, and no double.
    ASSERT_THAT(skin.pictures.files(), ElementsAre(named(a + ".bmp"), named(a + "_x2.bmp"),
                                                   named(b + ".bmp"), named(b + "_8.bmp")));
    // A BMP row stores blue, green, red and is padded to four bytes. The `sv` keeps the zeros: a
    // plain literal would end at the first one and match anything.
    EXPECT_TRUE(skin.pictures.files()[2].bytes.ends_with("\0\0\xFF\0"sv));
    EXPECT_TRUE(skin.pictures.files()[3].bytes.ends_with("\x80\x80\x80\0"sv));
}

TEST_F(SkinCompiler, TheOutputDoesNotDependOnWhereTheSourcesLie) {
    for (const std::filesystem::path place : {"here", "some/where/else"}) {
        folder.write_file(place / "b.png", png);
        save_archive(parse(R"(kind K { picture B = "b.png" })", folder.path() / place / "main"),
                     folder.path() / place / "out.skin");
    }
    EXPECT_THAT(folder.read_file("here/out.skin"), testing::StartsWith("PK"));
    EXPECT_EQ(folder.read_file("here/out.skin"), folder.read_file("some/where/else/out.skin"));
}

TEST_F(SkinCompiler, MistakesAreReportedWithFileAndLine) {
    folder.write_file("part", "\n\nform { }");
    folder.write_file("loop", R"(include "loop")");
    folder.write_file("bad.svg", "<svg>\n{nothing}</svg>");
    folder.write_file("bad.png", "no picture");
    folder.write_file("same.png", png);
    folder.write_file("same_x2.png", png);
    // An unclosed brace is reported where it opens, and a mistake in an included file or an SVG
    // under that file's own name and line.
    const std::pair<std::string, std::string> cases[] = {
        {"kind K {\n float F = 1 }", "main:2: unknown property type 'float'"},
        {"// A\n\nint I = 1", "main:3: unknown statement 'int'"},
        {R"(include "part")", "part:3: expected a name, found '{'"},
        {R"(include "loop")", "loop:1: templates or includes lead back to themselves"},
        {"kind K {\n\n", "main:1: this '{' is never closed"},
        {"name \"open\n", "main:1: the string does not end on its line"},
        {"name \"\xFF\"", "main:1: the text is not UTF-8"},
        {"name \"" + std::string(32, 'n') + "\"", "main:1: the text is longer than 31 characters"},
        {"let a = 1 / 0", "main:1: division by zero"},
        {"let a = 65536 * 65536", "main:1: the result is too large"},
        {"let a = #12345", "main:1: a colour is #RRGGBB or #RRGGBBAA"},
        {"kind K { int I = #123456 }", "main:1: expected a number"},
        {"kind K { point P = 0, 32768 }", "main:1: 32768 is not between -32768 and 32767"},
        {"template t(a) { }\nuse t()", "main:2: 't' takes 1 arguments"},
        {"kind K { control c { } }", "main:1: a control belongs directly in a form"},
        {R"(kind K { picture P = "a.png" })", "main:1: picture 'a.png': cannot read the file"},
        {R"(kind K { picture P = "bad.png" })", "main:1: picture 'bad.png': not a PNG file"},
        {R"(kind K { picture P = "bad.svg" })", "bad.svg:2: unknown variable 'nothing'"},
        {R"(kind K { picture P = "same.png" })",
         "main:1: picture 'same.png': the picture for scale 2 is not twice as large"},
        {"kind K { picture P = solid #000000 crop 0, 0, 2, 1 }",
         "main:1: the crop reaches outside the picture"},
        {"kind K { picture P = solid #000000 border 1 }",
         "main:1: the borders are larger than the picture"},
    };
    for (const auto& [source, mistake] : cases) {
        EXPECT_EQ(mistake_in(source), mistake);
    }
}

TEST_F(SkinCompiler, TheLimitsOfTheFormatAreMistakesToo) {
    // The width `n` makes each picture different; equal ones would be stored once and not reach
    // the limit.
    const std::string picture = "picture P = solid #000000 size n, 1";
    EXPECT_EQ(mistake_in(numbered_lines(256, picture)), "none");
    EXPECT_THAT(mistake_in(numbered_lines(257, picture)),
                EndsWith(":257: picture 'solid': a skin holds at most 256 pictures"));

    // After the header there is room for 64 names of 1000 bytes.
    const std::string long_name = "int \"{n + 100}" + std::string(496, 'x') + "\" = 0";
    // `n + 100` runs from 101 to 165, so the names differ but share one length: 499 UTF-16 units
    // are 998 bytes, and two more make up the 1000.
    EXPECT_EQ(mistake_in(numbered_lines(64, long_name)), "none");
    EXPECT_EQ(mistake_in(numbered_lines(65, long_name)),
              "main:65: this name or string lies past the first 64 KiB");
}

}  // namespace
}  // namespace skin_compiler
