/*
 * Runs files, folder walks and the search for storage cards against a test device that is new for
 * each test. The file tests put bytes on the device directly and compare what the classes under
 * test make of them. The walks report to a `Recorder`, whose list shows both what was visited and
 * in which order.
 */
#include <gmock/gmock.h>

#include "foundation/os/file.h"
#include "foundation/os/file_info.h"
#include "foundation/os/finder.h"
#include "tests/support/test_device.h"

namespace os {
namespace {

using testing::ElementsAre;

class Files : public testing::Test {
protected:
    test::TestDevice device;
};

TEST_F(Files, TheModeDecidesWhatBecomesOfTheOldBytes) {
    const struct {
        File::Mode mode;
        const char* result;
    } cases[] = {{File::Mode::Read, "old"},
                 {File::Mode::Write, "X"},
                 {File::Mode::Append, "oldX"},
                 {File::Mode::ReadWrite, "Xld"}};
    for (const auto& test : cases) {
        device.write_file("program/a", "old");
        // The temporary is destroyed at the end of this statement, before the bytes are read back.
        File(u"%app_path%/a", test.mode).write("X", 1);
        EXPECT_EQ(device.read_file("program/a"), test.result);
    }
}

TEST_F(Files, AFileWithAnErrorDoesNothing) {
    EXPECT_THAT(File(u"\\missing", File::Mode::Read).errors(), ElementsAre(u"can't open file"));

    device.write_file("a", "abc");
    File file(u"\\a", File::Mode::ReadWrite);
    // The file has three bytes, yet a skip to 10 succeeds. Going back 11 from there would end at
    // -1, so nothing is skipped, and neither call leaves an error.
    EXPECT_EQ(file.skip(10), 10);
    EXPECT_EQ(file.skip(-11), 0);
    static_cast<kerno::ResourceWriter&>(file).add_error(u"given up");
    EXPECT_THAT(file.errors(), ElementsAre(u"given up"));
    EXPECT_EQ(file.write("X", 1) + file.size() + file.position(), 0);
    EXPECT_FALSE(file.seek(0));
}

TEST_F(Files, CreatedFoldersAndFilesAreDescribed) {
    create_directories(u"%app_path%/a/b/");
    device.write_file("program/a/file", "12345");

    EXPECT_TRUE(FileInfo(u"%app_path%/a/b").is_directory());
    const FileInfo file(u"%app_path%/a/file");
    EXPECT_FALSE(file.is_directory());
    EXPECT_EQ(file.size, 5U);
    EXPECT_GT(file.created.parts.wYear, 2000);
    const FileInfo missing(u"\\missing");
    EXPECT_FALSE(missing.is_directory());
    EXPECT_EQ(missing.last_error, ERROR_FILE_NOT_FOUND);
}

// Files and folders go into one list, so their relative order can be checked. A path that contains
// "stop" answers false.
struct Recorder : Finder {
    bool on_file(const std::u16string& path) override { return on_dir(path); }
    bool on_dir(const std::u16string& path) override {
        seen.push_back(path);
        return path.find(u"stop") == std::u16string::npos;
    }

    std::vector<std::u16string> seen;
};

TEST_F(Files, AWalkTakesFilesFirstAndAStopEndsOnlyItsFolder) {
    for (const char* path :
         {"z.lng", "z.txt", "a/stop.lng", "a/t.lng", "a/deep/x.lng", "b/y.LNG"}) {
        device.write_file(std::string("program/") + path, "");
    }
    Recorder walk;
    // In `a`, stop.lng comes first and ends that folder, so neither t.lng nor `deep` is seen, but
    // the walk goes on with `b`. The pattern ignores case, as y.LNG shows.
    walk.find(u"%app_path%", u"*.lng", u"*", true);
    EXPECT_THAT(walk.seen,
                ElementsAre(u"%app_path%\\z.lng", u"%app_path%\\a", u"%app_path%\\a\\stop.lng",
                            u"%app_path%\\b", u"%app_path%\\b\\y.LNG"));
}

TEST_F(Files, OnlyTheCardThatHoldsMyDocumentsIsSkipped) {
    for (const auto* folder : {u"\\Storage Card", u"\\Storage Card2", u"\\Other"}) {
        create_directories(folder);
    }
    Recorder cards;
    find_drives(cards, u"\\Storage Card2\\My Documents");
    // The first card is reported although its name is the beginning of the skipped one. `\Other`
    // is not taken for a card.
    EXPECT_THAT(cards.seen, ElementsAre(u"\\Storage Card"));
}

}  // namespace
}  // namespace os
