#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/folder_entries.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using platform::replace_file;

TEST(AtomicFile, KeepsPermissionsAndLinks) {
    const test::TemporaryDirectory folder;
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    folder.write_file("real/file", "old");
    fs::permissions(folder.path() / "real/file", mode);
    fs::create_symlink("real/file", folder.path() / "link");

    EXPECT_FALSE(replace_file(folder.path() / "link", "new"));

    EXPECT_TRUE(fs::is_symlink(folder.path() / "link"));
    EXPECT_EQ(folder.read_file("real/file"), "new");
    EXPECT_EQ(fs::status(folder.path() / "real/file").permissions(), mode);
    EXPECT_EQ(replace_file(folder.path() / "none/file", ""), std::errc::no_such_file_or_directory);
}

TEST(AtomicFile, AWriteThatStopsHalfWayLeavesTheOldFileAndNothingElse) {
    const test::TemporaryDirectory folder;
    folder.write_file("file", "old");

    test::ChildProcess writer([&](const auto&) {
        const rlimit ten_bytes{10, 10};
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &ten_bytes);
        return replace_file(folder.path() / "file", std::string(20, 'x')) ==
               std::errc::file_too_large;
    });

    EXPECT_TRUE(writer.succeeded());
    EXPECT_EQ(folder.read_file("file"), "old");
    EXPECT_EQ(platform::entries_of(folder.path()).size(), 1);
}

}  // namespace
