#include <cstring>

#include <gtest/gtest.h>

#include "platform/api/clipboard.h"
#include "tests/support/test_device.h"

namespace test {
namespace {

using namespace std::string_view_literals;

bool put(UINT format, std::string_view bytes) {
    const HLOCAL block = LocalAlloc(LMEM_MOVEABLE, static_cast<UINT>(bytes.size()));
    std::memcpy(block, bytes.data(), bytes.size());
    return SetClipboardData(format, block);
}

std::string_view get(UINT format) {
    const HLOCAL block = GetClipboardData(format);
    return {static_cast<const char*>(block), LocalSize(block)};
}

TEST(Clipboard, SharesTextWithTheDesktopAndKeepsOtherFormats) {
    TestDevice device;
    EXPECT_FALSE(put(CF_RIFF, "closed"));
    ASSERT_TRUE(OpenClipboard({}));
    EXPECT_FALSE(OpenClipboard({}));
    EXPECT_EQ(get(CF_UNICODETEXT), "");
    EXPECT_TRUE(put(CF_RIFF, "wave"));
    EXPECT_TRUE(put(CF_UNICODETEXT, "h\0i\0!"sv));
    CloseClipboard();
    EXPECT_EQ(device.clipboard(), u"hi");

    device.set_clipboard(u"€");
    ASSERT_TRUE(OpenClipboard({}));
    EXPECT_EQ(get(CF_UNICODETEXT), "\xAC\x20\0\0"sv);
    EXPECT_EQ(get(CF_TEXT), "\x80\0"sv);
    EXPECT_EQ(get(CF_RIFF), "wave");
    EmptyClipboard();
    EXPECT_EQ(get(CF_RIFF), "");
    EXPECT_EQ(device.clipboard(), u"");
}

}  // namespace
}  // namespace test
