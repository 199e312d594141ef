/*
 * Checks number parsing, appending, and conversion between UTF-16, the narrow code page and UTF-8,
 * mostly at the edges of what each accepts.
 */
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/kerno/characters.h"
#include "foundation/kerno/code_page.h"
#include "foundation/kerno/text.h"
#include "foundation/kerno/utf8.h"

namespace kerno {
namespace {

TEST(Text, ParsesIntegersThatFit) {
    constexpr int untouched = 99;
    constexpr int failed = -1;
    // The stop is the offset just past the last digit, so "  -17 " stops at 5, before the trailing
    // space. A failed parse may still write the value: "-x" leaves 0, while " +" leaves it
    // untouched.
    const struct {
        std::u16string_view text;
        int value;
        std::ptrdiff_t stop;
    } cases[] = {
        {u"  -17 ", -17, 5},
        {u" 42abc", 42, 3},
        {u"+2147483647", INT_MAX, 11},
        {u"-2147483648", INT_MIN, 11},
        {u"2147483648", untouched, failed},
        {u"99999999999999999999999", untouched, failed},
        {u"", untouched, failed},
        {u" +", untouched, failed},
        {u"-x", 0, failed},
    };
    for (const auto& test : cases) {
        int value = untouched;
        const char16_t* const stop = parse_int(test.text.begin(), test.text.end(), value);
        EXPECT_EQ(value, test.value);
        EXPECT_EQ(stop == nullptr ? failed : stop - test.text.begin(), test.stop);
    }
}

TEST(Text, AppendsValuesAcrossTheCodePage) {
    EXPECT_EQ(concat(true, " ", -5, u" ", Point{3, -4}, " ", 1.25, " \x80\xE9"),
              u"true -5 3 -4 1.250000 €é");
    std::string narrow;
    EXPECT_EQ(narrow << 7 << "|" << u"€é", "7|\x80\xE9");
    // The sharp s has no single capital letter in this mapping, so it stays as it is.
    EXPECT_EQ(to_upper(u"éßя1"), u"ÉßЯ1");
}

TEST(Utf8, DecodingEndsAtTheFirstFault) {
    // Text before the fault is kept and the rest is dropped, even valid bytes such as the final
    // 0x42. F4 90 80 80 would be 0x110000, just past the last code point, 0x10FFFF.
    const struct {
        std::vector<std::uint8_t> bytes;
        std::u16string_view text;
    } cases[] = {
        {{0x41, 0xC3, 0xA9, 0xE2, 0x82, 0xAC}, u"Aé€"},
        {{0xF0, 0x90, 0x80, 0xAF}, u"\U0001002F"},
        {{0x41, 0xC3}, u"A"},
        {{0x41, 0x80, 0x42}, u"A"},
        {{0x41, 0xC3, 0x42}, u"A"},
        {{0x41, 0xFF, 0x42}, u"A"},
        {{0x41, 0xF4, 0x90, 0x80, 0x80, 0x42}, u"A"},
    };
    for (const auto& test : cases) {
        // Starts non-empty to show that decoding replaces the old text.
        std::u16string text = u"old";
        EXPECT_EQ(from_utf8(text, test.bytes.data(), static_cast<int>(test.bytes.size())),
                  test.text);
    }
}

TEST(Utf8, EncodesEachCodeUnitByItself) {
    // U+1002F is the surrogate pair D800 DC2F, and each half becomes three bytes of its own
    // instead of four for the pair.
    const SharedBuffer bytes = to_utf8(u"Aé€\U0001002F");
    EXPECT_EQ(std::string(bytes.data(), bytes.data() + bytes.size()),
              "A\xC3\xA9\xE2\x82\xAC\xED\xA0\x80\xED\xB0\xAF");

    std::uint8_t longest[6] = {};
    // Six bytes carry 31 bits, one in the lead byte and six in each of the other five; a 32nd bit
    // does not fit, so 0 is returned.
    EXPECT_EQ(utf8_put(0x7FFFFFFF, longest), 6);
    EXPECT_EQ(std::string(longest, longest + 6), "\xFD\xBF\xBF\xBF\xBF\xBF");
    EXPECT_EQ(utf8_put(0x80000000, longest), 0);
}

}  // namespace
}  // namespace kerno
