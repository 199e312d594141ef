/*
 * Drives an address book over real files in a temporary folder and checks both what it reports and
 * the bytes it leaves behind. Listing reads the cards and gives them ids; an edit or removal then
 * passes an id with the fingerprint of the version the caller saw, so a listing comes first. Other
 * programs are played by rewriting files between those calls. Later cases check where new cards
 * go, when an emptied file disappears and how the remains of killed saves are cleared.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/kernel/charsets.h"
#include "platform/services/contacts/address_book.h"
#include "platform/services/contacts/file_snapshot.h"
#include "tests/support/held_save.h"
#include "tests/support/temporary_directory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Status = WriteResult::Status;
using vcard::Field;

std::string card(const std::string& name, const std::string& more = "") {
    return "BEGIN:VCARD\r\nFN:" + name + "\r\n" + more + "END:VCARD\r\n";
}

class AddressBookTest : public testing::Test {
protected:
    std::string name_of(CEOID oid) {
        const Card* const found = book.look_up(oid);
        return std::string(found == nullptr ? "gone" : found->contact.text(Field::FirstName));
    }

    std::vector<std::string> names() {
        std::vector<std::string> all;
        for (const CEOID oid : book.list()) {
            all.push_back(name_of(oid));
        }
        return all;
    }

    // Takes the fingerprint the book holds at this moment, so the caller appears to have seen the
    // latest version. The oid must be known to the book, since the result of find is dereferenced.
    Status set_home(CEOID oid) { return book.edit(oid, book.find(oid)->fingerprint, home).status; }
    Status remove(CEOID oid) { return book.remove(oid, book.find(oid)->fingerprint).status; }

    const std::vector<FieldChange> home{{Field::Home, "7"}};
    const std::string home_line = "TEL;TYPE=HOME:7\r\n";
    // Used as a path, this name would lead out of the folder, so it shows whether a file name is
    // taken from it unchanged.
    const std::vector<FieldChange> newcomer{{Field::FirstName, "../New"}};
    // Declared before book, whose initializer needs the path; members are built in this order and
    // destroyed in reverse.
    test::TemporaryDirectory folder;
    AddressBook book{folder.path()};
};

TEST_F(AddressBookTest, ReadsSubFoldersAndNamesWhatItCannotReadOnce) {
    folder.write_file("a.VCF", card("A") + "BEGIN:VCARD\r\n" + card("B"));
    folder.write_file("work/c.vcf", card("C"));
    folder.write_file(".history/d.vcf", card("Hidden"));
    folder.write_file("e.vcf.tmp", card("Draft"));
    folder.write_file("junk.vcf", "junk");
    fs::create_directory_symlink(folder.path(), folder.path() / "work/cycle");
    // The link has no target, and the pipe made after it has no writer: a plain blocking open of
    // it would hang the listing.
    fs::create_symlink("nowhere", folder.path() / "link.vcf");
    ::mkfifo((folder.path() / "pipe.vcf").c_str(), S_IRWXU);

    // The capture spans two listings, yet each unreadable entry may appear in it only once.
    testing::internal::CaptureStderr();
    EXPECT_THAT(names(), ElementsAre("A", "B", "C"));
    EXPECT_THAT(book.list(), ElementsAre(1, 2, 3));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("[^\n]*a.VCF:4: [^\n]*\n[^\n]*junk.vcf: [^\n]*\n"
                                      "[^\n]*link.vcf: [^\n]*\n[^\n]*pipe.vcf: [^\n]*\n"));
}

TEST_F(AddressBookTest, IdsStayWithTheirCardsEvenAmongTwins) {
    // The twins are equal byte for byte, so only their position tells them apart. After the first
    // is removed, id 2 must still mean the second and not slide to 1; the note between them
    // survives.
    folder.write_file("all.vcf", "\uFEFF" + card("Twin") + "note\n" + card("Twin") + card("C"));
    book.list();

    EXPECT_EQ(remove(1), Status::Done);
    EXPECT_EQ(name_of(1), "gone");
    EXPECT_EQ(set_home(2), Status::Done);
    EXPECT_THAT(book.list(), ElementsAre(2, 3));
    EXPECT_EQ(folder.read_file("all.vcf"), "\uFEFFnote\n" + card("Twin", home_line) + card("C"));
}

TEST_F(AddressBookTest, IdsFollowCardsThatAnotherProgramMovesAndChanges) {
    folder.write_file("all.vcf",
                      card("A", "UID:a\r\n") + card("B") + card("C") + card("D", "UID:d\r\n"));
    folder.write_file("one.vcf", card("E"));
    book.list();

    // The ids were A=1, B=2, C=3, D=4 and E=5. A keeps 1 through its UID despite the new name, B
    // keeps 2 through its name, and Eve keeps 5 as the one card of its file. D has another UID, so
    // it counts as a new card, 6, and 4 is gone.
    folder.write_file("all.vcf", card("D", "UID:namesake\r\n") + card("C") + card("B", home_line) +
                                     card("Renamed", "UID:a\r\n"));
    folder.write_file("one.vcf", card("Eve"));
    EXPECT_THAT(book.list(), ElementsAre(6, 3, 2, 1, 5));
    EXPECT_EQ(name_of(4), "gone");
}

TEST_F(AddressBookTest, AWriteKeepsOthersChangesAndRefusesAChangedCard) {
    folder.write_file("all.vcf", card("A") + card("B") + card("C"));
    book.list();
    const std::size_t seen_b = book.find(2)->fingerprint;
    const std::size_t seen_c = book.find(3)->fingerprint;
    const std::string changed_b = card("B", "NOTE:theirs\r\n");
    // Changes B, moves A behind it and drops C, all unknown to the book until its next call. A can
    // still be edited at its new place, while the old fingerprints of B and C are refused for
    // different reasons.
    folder.write_file("all.vcf", changed_b + card("A"));

    EXPECT_EQ(set_home(1), Status::Done);
    EXPECT_EQ(book.edit(2, seen_b, home).status, Status::CardChanged);
    EXPECT_EQ(book.remove(2, seen_b).status, Status::CardChanged);
    EXPECT_EQ(book.edit(3, seen_c, home).status, Status::CardGone);
    EXPECT_EQ(folder.read_file("all.vcf"), changed_b + card("A", home_line));
}

TEST_F(AddressBookTest, AFileWrittenInTheMiddleOfASaveIsLeftAlone) {
    folder.write_file("a.vcf", card("A"));
    // The snapshot remembers the file as it was here; once the content differs, both replacing and
    // deleting must refuse, or the other program's save would be lost.
    const FileSnapshot snapshot(folder.path() / "a.vcf");
    folder.write_file("a.vcf", card("Theirs"));

    EXPECT_EQ(snapshot.replace(0, card("Ours")), std::errc::device_or_resource_busy);
    EXPECT_EQ(snapshot.delete_file(), std::errc::device_or_resource_busy);
    EXPECT_EQ(folder.read_file("a.vcf"), card("Theirs"));
}

TEST_F(AddressBookTest, AnEditKeepsTheLinkThePermissionsAndUtf16) {
    const auto wide = [](const std::string& text) {
        return convert_charset("\uFEFF" + text, utf8_charset, "UTF-16BE").value();
    };
    // Owner read and write plus group read, that is 0640. A save that put a fresh file at the
    // link's path would lose both this mode and the link.
    constexpr auto permissions =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    folder.write_file("real", wide(card("Åsa")));
    fs::permissions(folder.path() / "real", permissions);
    fs::create_symlink("real", folder.path() / "link.vcf");

    EXPECT_THAT(names(), ElementsAre("Åsa"));
    EXPECT_EQ(set_home(1), Status::Done);
    EXPECT_EQ(folder.read_file("real"), wide(card("Åsa", home_line)));
    EXPECT_EQ(fs::status(folder.path() / "real").permissions(), permissions);
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.vcf"));
}

TEST_F(AddressBookTest, DamagedUtf16IsReadButNeverWritten) {
    std::string bytes = convert_charset(card("A?") + card("B"), utf8_charset, "UTF-16LE").value();
    // In UTF-16LE the question mark is 3F 00, so its second byte turns the unit into 0xD83F, a
    // high surrogate without a partner, which is read as U+FFFD.
    bytes[bytes.find('?') + 1] = '\xD8';
    folder.write_file("all.vcf", bytes);

    EXPECT_THAT(names(), ElementsAre("A\uFFFD", "B"));
    // Card B itself is intact, but the file cannot be written back without changing the damaged
    // unit, so even this edit fails.
    EXPECT_EQ(set_home(2), Status::Failed);
    EXPECT_EQ(folder.read_file("all.vcf"), bytes);
}

TEST_F(AddressBookTest, TheLastCardTakesItsFileWithItUnlessThatHoldsMore) {
    // A byte order mark and a blank line do not count as content, so this file goes with its card;
    // the note in the other file keeps it alive.
    folder.write_file("a.vcf", "\uFEFF" + card("A") + "\n");
    folder.write_file("b.vcf", card("B") + "a note");
    for (const CEOID oid : book.list()) {
        EXPECT_EQ(remove(oid), Status::Done);
    }
    EXPECT_FALSE(fs::exists(folder.path() / "a.vcf"));
    EXPECT_EQ(folder.read_file("b.vcf"), "a note");
}

TEST_F(AddressBookTest, ANewCardGoesWhereTheOthersAre) {
    folder.write_file("few/a.vcf", card("A"));
    folder.write_file("many/b.vcf", card("B"));
    folder.write_file("many/c.vcf", card("C"));
    const auto count = [&](const char* name) {
        return std::distance(fs::directory_iterator(folder.path() / name), {});
    };

    // The folder many holds two cards against one in few, so the new file lands there and makes
    // three.
    EXPECT_EQ(name_of(book.create(newcomer).oid), "../New");
    EXPECT_EQ(count("many"), 3);

    // A single card at the top outweighs the three in many: few, many, top.vcf and the new file
    // make four entries.
    folder.write_file("top.vcf", card("Top"));
    book.create(newcomer);
    EXPECT_EQ(count(""), 4);
}

TEST_F(AddressBookTest, ANewCardSpoilsNoFileOfAnotherKind) {
    folder.write_file("all.csv", "Name,Number\n");
    book = AddressBook(folder.path() / "all.csv");
    EXPECT_EQ(book.create(newcomer).status, Status::Failed);
    EXPECT_EQ(folder.read_file("all.csv"), "Name,Number\n");
}

TEST_F(AddressBookTest, AStoreOfOneFileGrowsAtItsEndAndOutlivesItsCards) {
    // Neither the file nor its folder exists yet. Listing must not create them; the first new card
    // does, and removing that card leaves an empty file, unlike in a store that is a folder.
    book = AddressBook(folder.path() / "new/all.vcf");
    EXPECT_THAT(names(), ElementsAre());
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_EQ(remove(book.create(newcomer).oid), Status::Done);
    EXPECT_TRUE(fs::is_empty(folder.path() / "new/all.vcf"));

    // Without a line break at its end, the file needs one before the next card, or END and BEGIN
    // would share a line. The card gets id 2, since 1 went to the removed card and is not used
    // again.
    const std::string unended = "BEGIN:VCARD\nFN:A\nEND:VCARD";
    folder.write_file("new/all.vcf", unended);
    EXPECT_THAT(book.list(), ElementsAre(2));
    EXPECT_EQ(book.create(newcomer).oid, 3);
    EXPECT_THAT(book.list(), ElementsAre(2, 3));
    EXPECT_THAT(folder.read_file("new/all.vcf"), testing::StartsWith(unended + "\r\nBEGIN:VCARD"));
}

TEST_F(AddressBookTest, ItsFirstListingRemovesWhatKilledSavesLeftWhereverTheyWrite) {
    folder.write_file("book/work/low.vcf", card("Low"));
    folder.write_file("far/linked.vcf", card("Far"));
    fs::create_symlink("../far/linked.vcf", folder.path() / "book/linked.vcf");
    folder.write_file("sync/all.vcf", card("All"));
    fs::create_symlink("sync/all.vcf", folder.path() / "all.vcf");
    for (const char* const file :
         {"book/new.vcf", "book/work/low.vcf", "book/linked.vcf", "all.vcf"}) {
        test::HeldSave(folder.path() / file, card("Lost")).kill();
    }
    const auto count = [&] {
        std::ptrdiff_t entries = 0;
        for (const char* const name : {"book", "book/work", "far", "sync"}) {
            entries += std::distance(fs::directory_iterator(folder.path() / name), {});
        }
        return entries;
    };
    // Five entries belong here: work and linked.vcf in book, then low.vcf, far/linked.vcf and
    // sync/all.vcf. Each of the four killed saves has left one more, and for a linked file it lies
    // beside the target.
    ASSERT_EQ(count(), 9);

    AddressBook one_folder(folder.path() / "book");
    AddressBook one_file(folder.path() / "all.vcf");
    EXPECT_EQ(one_folder.list().size(), 2);
    EXPECT_EQ(one_file.list().size(), 1);

    EXPECT_EQ(count(), 5);
    EXPECT_EQ(folder.read_file("book/work/low.vcf"), card("Low"));
    EXPECT_EQ(folder.read_file("far/linked.vcf"), card("Far"));
    EXPECT_EQ(folder.read_file("sync/all.vcf"), card("All"));
}

}  // namespace
}  // namespace platform
