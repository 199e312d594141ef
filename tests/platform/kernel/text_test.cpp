/*
 * Exercises text handling at the edges of its ranges: conversion between UTF-8, UTF-16 and the
 * ANSI code page, case mapping in place, and file name masks. Inputs sit on the borders where the
 * encoded length or the validity of a sequence changes. The tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include "platform/api/characters.h"
#include "platform/kernel/names.h"
#include "platform/kernel/utf.h"

namespace {

using namespace platform;
using namespace std::string_view_literals;

TEST(Utf, ConvertsEveryLengthOfSequenceBothWays) {
    // The sv suffix keeps the literal's full length; without it the text would end at the embedded
    // null, after the first letter.
    const auto narrow = "a\0\x7F\u0080é\u07FF\u0800€\uFFFF\U00010000😀\U0010FFFF"sv;
    const auto wide = u"a\0\x7F\u0080é\u07FF\u0800€\uFFFF\U00010000😀\U0010FFFF"sv;
    EXPECT_EQ(to_utf16(narrow), wide);
    EXPECT_EQ(to_utf8(wide), narrow);
    EXPECT_TRUE(is_valid_utf8(narrow));
}

TEST(Utf, ReplacesWhatIsIllFormedAndKeepsTheRest) {
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"\x80z", u"�z"},           {"\xC0\xAFz", u"��z"},         {"\xE0\x80\xAFz", u"���z"},
        {"\xED\xA0\x80z", u"���z"}, {"\xF4\x90\x80\x80", u"����"}, {"\xE2\x82z", u"�z"},
        {"z\xF0\x9F\x98", u"z�"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(to_utf16(bytes), text);
        EXPECT_FALSE(is_valid_utf8(bytes));
    }
    EXPECT_EQ(to_utf8(u"\xDC00z\xD800z\xD800"), "�z�z�");
}

TEST(CodePage, EveryByteComesBackAndOtherCharactersAreQuestionMarks) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    std::u16string wide(256, u' ');
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, bytes, wide), 256);
    EXPECT_EQ((std::u16string{wide[0x80], wide[0x8A], wide[0x9F], wide[0xE9]}), u"€ŠŸé");

    std::string back(258, ' ');
    // U+0080 becomes a question mark because byte 0x80 stands for the euro sign; with Ж that makes
    // 256 + 2 bytes.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, wide + u"Ж\x80", back), 258);
    EXPECT_EQ(back, bytes + "??");
    // The 258 bytes do not fit the 256 units of wide, and the call reports 0 instead of a partial
    // count.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, back, wide), 0);
}

TEST(CaseMapping, MapsEachUnitByItselfInAnyAlphabet) {
    std::u16string text = u"az@é ÿ ß ŉ ж ς ệ ａ 中😀";
    CharUpperBuffW(text);
    // ß and ŉ would grow to two letters in upper case, so they stay; final ς comes back as σ, so
    // lowering does not undo raising.
    EXPECT_EQ(text, u"AZ@É Ÿ ß ŉ Ж Σ Ệ Ａ 中😀");
    CharLowerBuffW(text);
    EXPECT_EQ(text, u"az@é ÿ ß ŉ ж σ ệ ａ 中😀");
}

TEST(Masks, MatchWholeNames) {
    const struct {
        std::u16string_view name, mask;
        bool matches;
    } cases[] = {{u"a.lng", u"*.lng", true},     {u"a.lng.bak", u"*.lng", false},
                 {u"a.lng.lng", u"*.lng", true}, {u"abc", u"a?c", true},
                 {u"ac", u"a?c", false},         {u"plain", u"*.*", true},
                 {u"ab", u"ab**", true},         {u"xaxb", u"*a*b", true}};
    for (const auto& [name, mask, matches] : cases) {
        EXPECT_EQ(matches_mask(name, mask), matches) << to_utf8(name) << ' ' << to_utf8(mask);
    }
}

}  // namespace
