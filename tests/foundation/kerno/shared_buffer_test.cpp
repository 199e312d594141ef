/*
 * Checks that handles share bytes until one writes, and that a write at an offset stays within the
 * buffer's size.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/kerno/shared_buffer.h"

namespace kerno {
namespace {

std::string text_of(const SharedBuffer& buffer) {
    return {buffer.data(), buffer.data() + buffer.size()};
}

TEST(SharedBuffer, SharesItsBytesUntilAHandleWrites) {
    SharedBuffer whole(6, "abcdef");
    SharedBuffer slice(whole, 2, 3);
    EXPECT_EQ(slice.data(), whole.data() + 2);

    *slice.writable_data() = 'X';
    EXPECT_EQ(text_of(slice), "Xde");
    EXPECT_EQ(text_of(whole), "abcdef");

    // The slice got its own bytes when it wrote, so this handle shares with no one and may write
    // in place.
    const std::uint8_t* const unshared = whole.data();
    EXPECT_EQ(whole.writable_data(), unshared);
}

TEST(SharedBuffer, WritesOnlyInsideItself) {
    // At offset 3 of 4 bytes only X fits, so one byte is copied; offsets outside the buffer copy
    // nothing.
    const struct {
        int offset;
        int copied;
        const char* result;
    } cases[] = {{1, 2, "aXYd"}, {3, 1, "abcX"}, {4, 0, "abcd"}, {9, 0, "abcd"}, {-1, 0, "abcd"}};
    for (const auto& test : cases) {
        SharedBuffer buffer(4, "abcd");
        EXPECT_EQ(buffer.write_at(test.offset, SharedBuffer(2, "XY")), test.copied);
        EXPECT_EQ(text_of(buffer), test.result);
    }
}

}  // namespace
}  // namespace kerno
