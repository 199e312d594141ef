/*
 * Replaces files and clears up drafts while saves are cut short, held or killed in other
 * processes. Each test works in its own temporary folder and looks at the names in it as well as
 * the contents, since a draft left behind shows only there. HeldSave keeps a save unfinished with
 * its draft on disk until the test lets it go or kills it.
 */
#include <csignal>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/file_descriptor.h"
#include "platform/kernel/folder_entries.h"
#include "tests/support/child_process.h"
#include "tests/support/held_save.h"
#include "tests/support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using platform::remove_abandoned_drafts;
using platform::replace_file;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Keeps the order of entries_of, on which callers rely: at(0) has to be the draft, whose leading
// dot sorts before "file".
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : platform::entries_of(folder)) {
        names.push_back(entry.path().filename());
    }
    return names;
}

TEST(AtomicFile, KeepsPermissionsAndLinks) {
    const test::TemporaryDirectory folder;
    // This is 0640, unlike the usual 0644 of a new file or 0600 of a private one, so permissions
    // that were not carried over would show.
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    folder.write_file("real/file", "old");
    fs::permissions(folder.path() / "real/file", mode);
    fs::create_symlink("real/file", folder.path() / "link");

    // The result is an error code, which is false on success.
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
        // The limit holds for a whole process, so it is set in a child and leaves the test's own
        // writes alone.
        const rlimit ten_bytes{10, 10};
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write returns an error that replace_file can report.
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &ten_bytes);
        // Ten of the 20 bytes fit, so the save can fail after part of the new content has been
        // written.
        return replace_file(folder.path() / "file", std::string(20, 'x')) ==
               std::errc::file_too_large;
    });

    EXPECT_TRUE(writer.succeeded());
    EXPECT_EQ(folder.read_file("file"), "old");
    EXPECT_EQ(platform::entries_of(folder.path()).size(), 1);
}

TEST(AbandonedDrafts, GoUnlessTheirSaveStillRuns) {
    const test::TemporaryDirectory folder;
    folder.write_file("killed", "old");
    folder.write_file("running", "old");
    test::HeldSave running(folder.path() / "running", "new");
    // Taken after the running save has its draft and before the others begin, so this is exactly
    // what must be left at the end.
    const std::vector<std::string> running_draft_and_files = names_in(folder.path());
    test::HeldSave killed(folder.path() / "killed", "new");
    test::HeldSave killed_again(folder.path() / "killed", "newer");
    killed.kill();
    killed_again.kill();
    // Two files and three drafts: two saves of the same file do not share a draft.
    ASSERT_EQ(names_in(folder.path()).size(), 5);

    remove_abandoned_drafts(folder.path());

    EXPECT_EQ(names_in(folder.path()), running_draft_and_files);
    EXPECT_EQ(folder.read_file("killed"), "old");
    EXPECT_TRUE(running.let_go());
    EXPECT_THAT(names_in(folder.path()), ElementsAre("killed", "running"));
    EXPECT_EQ(folder.read_file("running"), "new");
}

TEST(AbandonedDrafts, OnlyThoseOfThisMachineGo) {
    const test::TemporaryDirectory folder;
    folder.write_file("file", "old");
    std::string draft;
    {
        test::HeldSave killed(folder.path() / "file", "new");
        killed.kill();
        draft = names_in(folder.path()).at(0);
    }
    // ".dexaro-MACHINE-PROCESS-SERIAL.tmp", where MACHINE is a hash: the machine's id is private.
    ASSERT_THAT(draft, testing::MatchesRegex("\\.dexaro-[0-9a-f]{16}-[0-9]+-[0-9]+\\.tmp"));
    if (const auto machine_id = platform::read_whole_file("/etc/machine-id")) {
        EXPECT_THAT(draft, testing::Not(testing::HasSubstr(machine_id->substr(0, 16))));
    }
    // Cuts after the second dash from the end: ".dexaro-0123456789abcdef-42-7.tmp" gives
    // ".dexaro-0123456789abcdef-".
    const std::string ours = draft.substr(0, draft.rfind('-', draft.rfind('-') - 1) + 1);
    // Drops the 8 characters of ".dexaro-" and the final dash: 25 - 9 leaves the 16 digits.
    const std::string machine = ours.substr(8, ours.size() - 9);
    // Each name misses a draft's form in some way, such as another machine, a number too many or
    // too few, a letter for the serial or something after the ending. Names that do not match in
    // full must stay.
    const std::vector<std::string> others = {
        ".dexaro-x" + machine + "-1-2.tmp",
        ours + "5-1-2.tmp",
        ".dexaro-1-2.tmp",
        ours + "1-2.tmp~",
        ours + "1.tmp",
        ours + "1-x.tmp",
        ".hidden",
    };
    for (const std::string& name : others) {
        folder.write_file(name, "theirs");
    }
    // This link and the folder below have a draft's full name, but neither is a regular file, so
    // both are kept.
    fs::create_symlink("file", folder.path() / (ours + "3-4.tmp"));
    fs::create_directory(folder.path() / (ours + "5-6.tmp"));

    remove_abandoned_drafts(folder.path());

    std::vector<std::string> kept = others;
    kept.insert(kept.end(), {"file", ours + "3-4.tmp", ours + "5-6.tmp"});
    EXPECT_THAT(names_in(folder.path()), UnorderedElementsAreArray(kept));
    EXPECT_EQ(folder.read_file("file"), "old");
}

}  // namespace
