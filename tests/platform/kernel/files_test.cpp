/*
 * Drives the Win32-style file calls against real folders on the desktop, planting files from
 * outside and reaching them by device paths. The device's root is the home folder, and below
 * \program the shipped files show through wherever home has none of the same name. The fixture's
 * helpers close what they open before they return, except open, whose caller owns the handle and
 * so decides how long the file stays in use.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/api/files.h"
#include "platform/kernel/file_time.h"
#include "tests/support/bare_kernel.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Files : public testing::Test, public test::BareKernel {
protected:
    // Turns INVALID_HANDLE_VALUE into a null handle, so that a failed open tests false and is not
    // closed later. Sharing covers reading only, which is what makes a second writer fail while
    // the handle lives.
    static UniqueKernelHandle open(std::u16string_view path, DWORD access, DWORD creation) {
        const HANDLE file = CreateFileW(path, access, FILE_SHARE_READ, creation, 0);
        return UniqueKernelHandle(file == INVALID_HANDLE_VALUE ? HANDLE{} : file);
    }

    // Nullopt means that opening or reading failed, while an empty file gives an empty string. A
    // failed open needs no check of its own, as ReadFile then fails on the null handle. Content
    // beyond 100 bytes is cut off.
    static std::optional<std::string> read(std::u16string_view path) {
        std::string bytes(100, '\0');
        DWORD count = 0;
        const bool done =
            ReadFile(open(path, GENERIC_READ, OPEN_EXISTING).get(), bytes.data(), 100, count);
        return done ? std::optional(bytes.substr(0, count)) : std::nullopt;
    }

    static bool append(std::u16string_view path, std::string_view bytes, DWORD creation) {
        const auto file = open(path, GENERIC_WRITE, creation);
        // A fresh handle starts at the beginning, where writing would replace what OPEN_ALWAYS has
        // kept.
        SetFilePointer(file.get(), 0, FILE_END);
        DWORD count = 0;
        return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), count);
    }

    static std::vector<std::u16string> list(std::u16string_view pattern, DWORD attributes = 0) {
        std::vector<std::u16string> names;
        WIN32_FIND_DATAW entry;
        const HANDLE search = FindFirstFileW(pattern, entry);
        for (bool more = search != INVALID_HANDLE_VALUE; more;
             more = FindNextFileW(search, entry)) {
            // An entry needs all the bits asked for; with 0 the comparison holds for every entry.
            if ((entry.dwFileAttributes & attributes) == attributes) {
                names.push_back(entry.cFileName);
            }
        }
        FindClose(search);
        return names;
    }
};

TEST_F(Files, TheHomeCoversTheShippedFilesAndTakesTheWrites) {
    desktop.write_file("shipped/skins/b.skin", "shipped b");
    desktop.write_file("shipped/skins/C.skin", "shipped c");
    desktop.write_file("shipped/layouts/x", "");
    desktop.write_file("home/program/Skins/B.SKIN", "own b");
    desktop.write_file("home/program/Skins/a.skin", "own a");

    // Both folders appear as one list, ordered without regard to case. The home's B.SKIN hides the
    // shipped b.skin, and names keep their own spelling.
    EXPECT_THAT(list(u"\\PROGRAM\\skins\\*.Skin"), ElementsAre(u"a.skin", u"B.SKIN", u"C.skin"));
    EXPECT_EQ(read(u"\\program\\skins\\b.skin"), "own b");
    EXPECT_EQ(read(u"\\program\\skins\\c.skin"), "shipped c");
    EXPECT_EQ(read(u"\\skins\\c.skin"), std::nullopt);

    // The shipped content is carried over into the home before the new bytes are added, so the
    // shipped file itself stays unchanged.
    EXPECT_TRUE(append(u"\\program\\skins\\c.skin", " and more", OPEN_ALWAYS));
    EXPECT_EQ(read(u"\\program\\skins\\c.skin"), "shipped c and more");
    EXPECT_EQ(desktop.read_file("shipped/skins/C.skin"), "shipped c");

    // The folder exists only among the shipped files, yet it can take a new file: its counterpart
    // in the home is made on the way.
    EXPECT_TRUE(append(u"\\program\\layouts\\new", "new", CREATE_ALWAYS));
    EXPECT_EQ(desktop.read_file("home/program/layouts/new"), "new");
    EXPECT_FALSE(append(u"\\program\\nowhere\\new", "new", CREATE_ALWAYS));
    EXPECT_TRUE(CreateDirectoryW(u"\\program\\nowhere"));
    EXPECT_FALSE(CreateDirectoryW(u"\\program\\NOWHERE"));
}

TEST_F(Files, NoPathLeavesTheDevice) {
    // Lies right beside the home, where a path that climbed one step above the root would find it.
    desktop.write_file("secret", "outside");
    desktop.write_file("home/Été", "inside");
    // The sv suffix keeps the embedded nulls. Without it the last path would end at \Été, which
    // exists and could be read.
    for (const auto path : {u"\\..\\secret"sv, u"../secret"sv, u"\\program\\..\\..\\secret"sv,
                            u"\\..\0\\secret"sv, u"\\Été\0x"sv}) {
        EXPECT_EQ(read(path), std::nullopt);
    }
    // Going up from the root stays at the root, and "program/./.." leads back to it, which leaves
    // only the name. Case is ignored for accented letters too.
    EXPECT_EQ(read(u"\\..\\..\\program/./..\\\\éTÉ"), "inside");
    // The write succeeds, but on a file named secret inside the home.
    EXPECT_TRUE(append(u"\\..\\secret", "written", CREATE_ALWAYS));
    EXPECT_EQ(desktop.read_file("secret"), "outside");
}

TEST_F(Files, ASecondWriterIsRefusedAndLeavesTheFileAlone) {
    auto first = open(u"\\log", GENERIC_WRITE, CREATE_ALWAYS);
    DWORD count = 0;
    WriteFile(first.get(), "kept", 4, count);

    // CREATE_ALWAYS empties an existing file, so the refusal has to come before that, or "kept"
    // would be lost.
    EXPECT_FALSE(open(u"\\LOG", GENERIC_WRITE, CREATE_ALWAYS));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(read(u"\\log"), "kept");

    first.reset();
    EXPECT_TRUE(open(u"\\LOG", GENERIC_WRITE, CREATE_ALWAYS));
    EXPECT_EQ(read(u"\\log"), "");
}

TEST_F(Files, ListingsLeaveOutLinksThatLeadBackAndWhatCannotBeRead) {
    const fs::path home = kernel.home();
    desktop.write_file("home/a/file", "");
    desktop.write_file("home/b/file", "");
    // Seen from a, to_b is an ordinary folder. Inside it, to_a would lead back to a, and to_root
    // leads to a folder above both, so following either could go round for ever.
    fs::create_directory_symlink("../b", home / "a/to_b");
    fs::create_directory_symlink("../a", home / "b/to_a");
    fs::create_directory_symlink("/", home / "a/to_root");
    fs::create_symlink("itself", home / "a/itself");
    // Opening a pipe to read normally waits for a writer, so it has to be turned down without such
    // a wait.
    ASSERT_EQ(::mkfifo((home / "a/pipe").c_str(), S_IRWXU), 0);

    EXPECT_THAT(list(u"\\a\\*"), ElementsAre(u"file", u"to_b"));
    EXPECT_THAT(list(u"\\a\\to_b\\*"), ElementsAre(u"file"));
    EXPECT_EQ(read(u"\\a\\pipe"), std::nullopt);
    EXPECT_EQ(read(u"\\a"), std::nullopt);
}

TEST_F(Files, StorageCardsAreFoldersOfTheRoot) {
    desktop.write_file("home/Storage Card/Storage Card/x", "");
    desktop.write_file("home/storage card2/x", "");
    desktop.write_file("home/Storage Card3", "");
    // The temporary attribute marks a storage card: a folder directly below the root whose name
    // begins so in either case. Storage Card3 is a file, and the nested folder is not in the root.
    EXPECT_THAT(list(u"\\*", FILE_ATTRIBUTE_TEMPORARY),
                ElementsAre(u"Storage Card", u"storage card2"));
    EXPECT_THAT(list(u"\\Storage Card\\*", FILE_ATTRIBUTE_TEMPORARY), IsEmpty());
}

TEST(FileTimes, BreakDownIntoTheCalendar) {
    SYSTEMTIME parts;
    ASSERT_TRUE(FileTimeToSystemTime(platform::to_file_time({951'827'696, 789'000'000}), parts));
    // 951827696 seconds are day 11016 since 1970, which is 29 February 2000, and 45296 seconds,
    // which are 12:34:56. The third field is the weekday counted from Sunday, so 2 is a Tuesday.
    EXPECT_THAT(parts, testing::FieldsAre(2000, 2, 2, 29, 12, 34, 56, 789));
    // The top bit of the high half is set, which puts the time beyond what a signed 64-bit number
    // holds.
    EXPECT_FALSE(FileTimeToSystemTime({0, 0x80000000}, parts));
}

}  // namespace
