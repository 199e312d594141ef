/*
 * Checks how language files and text files are read, using files written to a test device. A
 * translator is loaded from a path and asked for a key, with a fallback that comes back when the
 * key is not found.
 */
#include <gtest/gtest.h>

#include "foundation/kerno/read_text.h"
#include "foundation/kerno/string_translator.h"
#include "foundation/os/file.h"
#include "tests/support/test_device.h"

namespace kerno {
namespace {

using namespace std::string_view_literals;

TEST(StringTranslator, FollowsTheGrammarOfLanguageFiles) {
    test::TestDevice device;
    // A word ends at white space, and one trailing equals sign is dropped from it, which keeps the
    // spaces after it in the text. The last of repeated keys wins. Of the two rows that begin with
    // FF FE, the eight-byte one is read as UTF-16 and the five-byte one, an odd length, as narrow
    // text.
    const struct {
        std::string_view file;
        std::u16string_view key;
        std::u16string_view text;
    } cases[] = {
        {"Exit Quit\r\n// Exit Leave\nExit   Close \n//Exit No", u"Exit", u"Close "},
        {"Cut=  Cut out", u"Cut", u"  Cut out"},
        {"Title=\nNext line", u"Title", u""},
        {"Alone\n\n  takes this\n", u"Alone", u"takes this"},
        {"Last", u"Last", u""},
        {"a=b c", u"a=b", u"c"},
        {"= nothing", u"", u"?"},
        {"key text", u"KEY", u"?"},
        {"k \x80\xFC", u"k", u"€ü"},
        {"\xFF\xFEk\0 \0\x16\x04"sv, u"k", u"Ж"},
        {"\xFF\xFEk x", u"ÿþk", u"x"},
    };
    for (const auto& test : cases) {
        device.write_file("a.lng", test.file);
        EXPECT_EQ(StringTranslator(u"\\a.lng").translate(test.key, u"?"), test.text) << test.file;
    }
}

TEST(StringTranslator, KeepsItsTableWhenAFileIsMissingOrReadShort) {
    struct ShrinkingFile : os::File {
        using File::File;
        // Claims one byte more than the file holds, so that the load comes up short.
        int size() override { return File::size() + 1; }
    };
    test::TestDevice device;
    device.write_file("a.lng", "key old");
    device.write_file("b.lng", "key new");
    StringTranslator language(u"\\a.lng");

    ShrinkingFile shrinking(u"\\b.lng", os::File::Mode::Read);
    EXPECT_FALSE(language.load(shrinking));
    EXPECT_FALSE(language.load(u"\\missing.lng"));
    EXPECT_EQ(language.translate(u"key", u""), u"old");
    EXPECT_EQ(language.path(), u"\\a.lng");
}

TEST(ReadText, NarrowsWideTextUpToTheLimit) {
    test::TestDevice device;
    device.write_file("a.txt", "\xFF\xFE\xAC\x20x\0y\0"sv);
    os::File file(u"\\a.txt", os::File::Mode::Read);
    // The limit counts bytes, the mark included: two for the mark, two for the euro sign and two
    // for x, which leaves y out.
    EXPECT_EQ(read_narrow_text(file, 6), "\x80x");
}

}  // namespace
}  // namespace kerno
