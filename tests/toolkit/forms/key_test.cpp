/*
 * Checks the way from a virtual key code to a Key and on to its name in one comparison, so a wrong
 * entry in either step shows up as a wrong name.
 */
#include <gtest/gtest.h>

#include "platform/api/input.h"
#include "toolkit/forms/key.h"

namespace vestor {
namespace {

TEST(Keys, VirtualKeysMapToTheKeysOfTheirName) {
    // Virtual keys for letters are the codes of the capitals. The code of 'a' is 0x61, which is
    // VK_NUMPAD1, so it must not turn into the letter.
    const std::pair<WPARAM, std::u16string> cases[] = {{VK_SHIFT, u"Shift"},
                                                       {VK_BACK, u"Backspace"},
                                                       {VK_NEXT, u"PageDown"},
                                                       {VK_PRIOR, u"PageUp"},
                                                       {VK_APPS, u"ContextMenu"},
                                                       {'A', u"A"},
                                                       {'Z', u"Z"},
                                                       {'0', u"0"},
                                                       {'9', u"9"},
                                                       {'a', u"None"},
                                                       {VK_TSOFT1, u"None"}};
    for (const auto& [virtual_key, name] : cases) {
        EXPECT_EQ(std::u16string(key_name(key_from_virtual_key(virtual_key))), name);
    }
    // Values outside the range give an empty name, unlike the key None, which has a name of its
    // own.
    EXPECT_TRUE(key_name(Key{56}).empty());
    EXPECT_TRUE(key_name(Key{-1}).empty());
}

}  // namespace
}  // namespace vestor
