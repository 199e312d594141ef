/*
 * Feeds the two parsers accepted and refused text, with a null after each header line.
 */
#include <gtest/gtest.h>

#include "foundation/network/response_headers.h"

namespace {

using namespace network;
using namespace std::string_view_literals;

TEST(ResponseHeaders, OnlyLinesWithAColonAndABlankAreHeaders) {
    // Only the first colon and blank split a line: A keeps "b: c", and D loses one of its two
    // blanks.
    EXPECT_EQ(
        parse_response_headers(u"HTTP/1.0 204 \0A: b: c\0\0no colon\0B:tight: x\0C:\0D:  e"sv),
        (std::vector<HeaderLine>{{u"A", u"b: c"}, {u"D", u" e"}}));
    for (const auto refused : {u""sv, u"200"sv, u"HTTP/1.0 200\0A: b"sv, u"HTTP/1.0 302 Found"sv}) {
        EXPECT_EQ(parse_response_headers(refused), std::nullopt);
    }
}

TEST(ResponseHeaders, ARangeNeedsItsUnitAndThreeNumbersThatFit) {
    EXPECT_EQ(parse_content_range(u"bytes  1- 2/ 3 x"), (ContentRange{1, 2, 3}));
    // Blanks may follow the dash or the slash, but not precede the dash. The last number needs
    // more than 32 bits.
    for (const auto refused : {u"", u"bytes", u"items 1-2/3", u"bytes 1-2", u"bytes 1-2/*",
                               u"bytes */3", u"bytes 1 -2/3", u"bytes 1-2/99999999999"}) {
        EXPECT_EQ(parse_content_range(refused), std::nullopt);
    }
}

}  // namespace
