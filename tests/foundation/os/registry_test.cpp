/*
 * Checks which registry calls create keys, and how reads treat values that are absent or of
 * another type.
 */
#include <gmock/gmock.h>

#include "foundation/os/registry.h"
#include "tests/support/test_device.h"

namespace os {
namespace {

TEST(Registry, ReadsCreateTheirKeyAndKeepTheDefaultOfAnotherType) {
    const test::TestDevice device;
    const std::u16string parent = u"HKEY_LOCAL_MACHINE\\Soft";
    std::u16string text = u"default";
    DWORD number = 7;

    EXPECT_THAT(registry_subkeys(parent + u"\\Listed"), testing::IsEmpty());
    EXPECT_FALSE(registry_read_string(parent + u"\\Read", u"", text));
    EXPECT_TRUE(registry_write_string(parent + u"\\Written", u"", u"\\Card\\é"));
    // `Listed` is absent: listing a key does not create it, while the failed read did create
    // `Read`.
    EXPECT_THAT(registry_subkeys(parent), testing::ElementsAre(u"Read", u"Written"));

    // The value holds a string, so the call succeeds but leaves 7 in place.
    EXPECT_TRUE(registry_read_dword(parent + u"\\Written", u"", number));
    EXPECT_EQ(number, 7U);
    EXPECT_TRUE(registry_read_string(parent + u"\\Written", u"", text));
    EXPECT_EQ(text, u"\\Card\\é");
    EXPECT_FALSE(registry_read_dword(u"hkey_users\\a", u"", number));
}

}  // namespace
}  // namespace os
