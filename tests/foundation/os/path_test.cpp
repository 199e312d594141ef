/*
 * Runs the path functions through one table of inputs and results, then checks joining and
 * comparing by themselves.
 */
#include <gtest/gtest.h>

#include "foundation/os/path.h"
#include "foundation/os/path_macros.h"
#include "tests/support/test_device.h"

namespace os {
namespace {

TEST(Path, SplitsAndJoins) {
    const test::TestDevice device;
    // A dot counts only in the last part of a path, so `\a.b\c` has no extension. Macros are
    // case-sensitive, and one in the middle of a path stays as it is.
    const struct {
        std::u16string (*function)(std::u16string_view);
        std::u16string_view path;
        std::u16string_view result;
    } cases[] = {
        {path_extension, u"\\a.b\\c", u""},
        {path_extension, u"\\dir/x.tar.gz", u"gz"},
        {path_without_extension, u"\\a.b\\c", u"\\a.b\\c"},
        {path_title, u"\\dir/x.tar.gz", u"x.tar"},
        {path_title, u".lng", u""},
        {path_directory, u"b", u""},
        {path_directory, u"\\a/b", u"\\a/"},
        {path_parent, u"\\a\\b\\", u"\\a\\"},
        {expand_path_macros, u"%app_path%/%windows%//x", u"\\program\\%windows%\\\\x"},
        {expand_path_macros, u"%app_full_name%.txt", u"\\program\\Dexaro2.txt"},
        {expand_path_macros, u"%app_name%", u"Dexaro2"},
        {expand_path_macros, u"%windows%/a", u"\\Windows\\a"},
        {expand_path_macros, u"%WINDOWS%", u"%WINDOWS%"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.function(test.path), test.result);
    }
    EXPECT_EQ(path_join(u"", u"b"), u"b");
    EXPECT_EQ(path_join(u"\\", u"b"), u"\\b");
    // One trailing separator gives way to the backslash; the other is kept.
    EXPECT_EQ(path_join(u"\\a//", u"b"), u"\\a/\\b");
    // Equality expands macros and ignores case, the kind of slash and a trailing one.
    EXPECT_TRUE(path_equal(u"%app_path%/SKINS/É/", u"\\program\\skins\\é"));
    // The prefix comes first and need not end at a folder's name.
    EXPECT_TRUE(path_starts_with(u"\\Storage Card", u"\\storage cards\\My Documents"));
}

}  // namespace
}  // namespace os
