/*
 * Drives the contact list through its forms on a simulated device and then compares the card file,
 * the shown names and the number of notices with what each action should leave. The fixture writes
 * two cards in one file, creates a Document over them and attaches a counter to it. Tests open
 * Anna's card, work with keys and taps, and must close every form before they end. Saving is also
 * tried with a full disk and with a file that another program has changed meanwhile.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "app/contacts/contact_list.h"
#include "app/model/document.h"
#include "tests/support/fixture_skin.h"
#include "tests/support/recording_opener.h"
#include "tests/support/shell_contents.h"
#include "tests/support/test_device.h"

namespace {

using testing::ElementsAre;

// The two cards differ in line ends and version, and this one has a folded PHOTO line. Tests
// compare the whole file, so a save that normalises anything it was not asked to change makes them
// fail.
const std::string anna =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:a\r\nN:Berg;Anna;Maria;;\r\nFN:Anna Berg\r\n"
    "TEL;TYPE=CELL:555 0101\r\nTEL;TYPE=WORK,FAX:555 0102\r\nPHOTO;ENCODING=b:QU\r\n JD\r\n"
    "END:VCARD\r\n";
const std::string carl = "BEGIN:VCARD\nVERSION:2.1\nN:Adams;Carl\nEND:VCARD\n";

// Changes the first occurrence only. The old text must occur, since replace() throws
// std::out_of_range when find() returns npos.
std::string replaced(std::string text, std::string_view old, std::string_view replacement) {
    return text.replace(text.find(old), old.size(), replacement);
}

/// While it lives no file can grow, whoever runs the tests.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit drops to zero. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor.
        const rlimit nothing{0, limit_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &limit_);
        // Comes after the limit is back, so that no write can meet the limit while the signal has
        // its former effect.
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit limit_{};
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with EFBIG, the "File too large" that the tests look for. As a member
    // initialiser this runs before the constructor body lowers the limit.
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

struct NoticeCounter : Document::View {
    void update(const Hint& hint) override { count += hint.contacts ? 1 : 0; }
    int count = 0;
};

class Contacts : public testing::Test {
protected:
    explicit Contacts(const platform::DeviceProfile& profile = test::smartphone) : device(profile) {
        test::write_skin(device, R"(name "Dexaro_2.0")", "program/skins/Any.skin");
        device.write_file("program/English.lng", "");
        // Carl's card comes first in the file though Anna comes first in the list, so a mix-up of
        // file position and row shows.
        write(carl + anna);
        model.emplace().attach(&notices);
    }

    ContactList& list() { return model->contacts; }
    void write(const std::string& bytes) { device.write_file("contacts/all.vcf", bytes); }
    std::string file() const { return device.read_file("contacts/all.vcf"); }

    std::vector<std::u16string> names() {
        std::vector<std::u16string> shown;
        for (const ContactItem& item : list()) {
            shown.push_back(item.display_name);
        }
        return shown;
    }

    void open_anna() {
        // Row 0 is Anna only while first names lead: "Anna Berg" sorts before "Carl Adams".
        device.run([this] { list().show(list()[0]); });
    }

    void choose(std::u16string_view caption) {
        device.press(VK_TSOFT2);
        device.choose({caption});
    }

    /// Appends to the field that lies so many below the one with the caret.
    void type_below(int fields, std::u16string_view text) {
        for (int step = 0; step < fields; ++step) {
            device.press(VK_DOWN);
        }
        // The caret goes to the end first, so "9" turns 555 0101 into 555 01019.
        device.press(VK_END);
        device.type(text);
    }

    void done() { device.press(VK_TSOFT1); }

    void dismiss(std::u16string_view reason) {
        // Without a message box the search runs on an empty string and the expectation fails,
        // where value() would throw.
        EXPECT_NE(device.message_box().value_or(u"").find(reason), std::u16string::npos);
        device.press(VK_RETURN);
    }

    static std::vector<std::u16string> rows() {
        return test::texts_of(test::shell_contents().rows);
    }

    // The call given to run() returns only once its form has closed, so a form left open by a test
    // is caught here.
    void TearDown() override { EXPECT_FALSE(device.is_running()); }

    test::TestDevice device;
    std::optional<Document> model;
    NoticeCounter notices;
};

class ContactsOnEveryDevice : public testing::WithParamInterface<platform::DeviceProfile>,
                              public Contacts {
protected:
    ContactsOnEveryDevice() : Contacts(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Devices, ContactsOnEveryDevice,
                         testing::Values(test::smartphone, test::pocket_pc,
                                         test::pocket_pc_soft_keys));

TEST_P(ContactsOnEveryDevice, DiallingWritesNothingAndSendsNoNotice) {
    const test::RecordingOpener opener;
    const auto path = device.home() / "contacts/all.vcf";
    const auto written = std::filesystem::last_write_time(path);
    open_anna();
    EXPECT_THAT(rows(), ElementsAre(u"Mobile: 555 0101", u"Work fax: 555 0102"));

    device.press(VK_RETURN);
    device.tap(test::center_of(test::shell_contents().rows, u"Work fax: 555 0102"));
    done();

    EXPECT_THAT(opener.opened(), ElementsAre("tel:5550101", "tel:5550102"));
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
    EXPECT_EQ(notices.count, 0);
}

TEST_P(ContactsOnEveryDevice, RenamingChangesTwoLinesAndMovesTheRow) {
    open_anna();
    choose(u"Edit");
    device.press(VK_HOME);
    device.type(u"Zoë-");
    done();
    done();

    // FN is rebuilt with the middle name, while the list's own name leaves it out. The other lines
    // of the card and all of Carl's stay byte for byte.
    EXPECT_EQ(file(), carl + replaced(anna, "Anna;Maria;;\r\nFN:Anna Berg",
                                      "Zoë-Anna;Maria;;\r\nFN:Zoë-Anna Maria Berg"));
    EXPECT_THAT(names(), ElementsAre(u"Carl Adams", u"Zoë-Anna Berg"));
    EXPECT_EQ(notices.count, 1);
}

TEST_P(ContactsOnEveryDevice, DeletingTakesTheCardAndTheRow) {
    open_anna();
    choose(u"Delete");
    device.tap_soft_key(u"Delete");

    EXPECT_EQ(file(), carl);
    EXPECT_THAT(names(), ElementsAre(u"Carl Adams"));
    // No contact has this id, so neither call may send a notice; the count stays at the one from
    // the deletion.
    list().remove(99);
    list().update({.oid = 99});
    EXPECT_EQ(notices.count, 1);
}

TEST_P(ContactsOnEveryDevice, ANewContactGetsItsOwnFileAndItsPlaceInTheCurrentOrder) {
    model->settings.toggle_name_order();
    // The expectation inside the lambda is checked only when the form closes, here through Escape.
    device.run([this] { EXPECT_FALSE(list().add_new()); });
    device.type(u"Given up");
    device.press(VK_ESCAPE);
    device.run([this] { EXPECT_FALSE(list().add_new()); });
    // A name of nothing but spaces counts as no name, so Done creates no contact.
    device.type(u"  ");
    done();

    device.run([this] { EXPECT_TRUE(list().add_new()); });
    device.type(u"Zed");
    type_below(1, u"Ash;by");
    // Two fields below the last name, which makes three below the first name, where the number
    // also lies in the other tests.
    type_below(2, u"+1 555");
    done();

    EXPECT_THAT(names(), ElementsAre(u"Adams, Carl", u"Ash;by, Zed", u"Berg, Anna"));
    EXPECT_EQ(notices.count, 1);
    // With the shared file gone, the one file left in the folder must be the new contact's. Its
    // name is not known beforehand, but its stem has to equal the UID inside.
    ASSERT_TRUE(std::filesystem::remove(device.home() / "contacts/all.vcf"));
    const std::vector<std::filesystem::path> files(
        std::filesystem::directory_iterator(device.home() / "contacts"), {});
    ASSERT_EQ(files.size(), 1U);
    EXPECT_EQ(
        device.read_file("contacts" / files[0].filename()),
        "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + files[0].stem().string() +
            "\r\nN:Ash\\;by;Zed;;;\r\nFN:Zed Ash\\;by\r\nTEL;TYPE=CELL:+1 555\r\nEND:VCARD\r\n");
}

TEST_F(Contacts, AFailedWriteKeepsTheFileAndWhatWasTyped) {
    open_anna();
    choose(u"Edit");
    type_below(3, u"9");
    {
        // The full disk ends with this block, so the second Done can save the text that the form
        // has kept.
        const FullDisk full;
        done();
    }
    dismiss(u"File too large");
    EXPECT_EQ(file(), carl + anna);
    done();
    const std::string saved = carl + replaced(anna, "0101", "01019");
    EXPECT_EQ(file(), saved);

    choose(u"Delete");
    {
        const FullDisk full;
        device.tap_soft_key(u"Delete");
    }
    dismiss(u"File too large");
    done();
    EXPECT_EQ(file(), saved);
    // The list shows names only, so a changed number needs no notice, and the failed deletion
    // sends none either.
    EXPECT_EQ(notices.count, 0) << "Only a number changed";
}

TEST_F(Contacts, AnotherProgramsChangeIsReportedAndThenKept) {
    open_anna();
    choose(u"Edit");
    type_below(3, u"9");
    const std::string theirs = replaced(anna, "N:Berg", "N:Lund");
    // The card has a new last name and has moved from second to first place, so a save by old
    // position or from old contents would spoil the file.
    write(theirs + carl);

    done();
    dismiss(u"Another program has changed it");
    EXPECT_EQ(file(), theirs + carl);
    // After the warning, a second Done saves all the same. The new number goes into the other
    // program's card, so both "Lund" and "01019" survive. The third Done closes the card.
    done();
    done();

    EXPECT_EQ(file(), replaced(theirs, "0101", "01019") + carl);
    EXPECT_THAT(names(), ElementsAre(u"Anna Lund", u"Carl Adams"));
}

TEST_F(Contacts, OneThatAnotherProgramDeletedLeavesTheListWhenOpened) {
    write(carl);
    open_anna();
    EXPECT_THAT(names(), ElementsAre(u"Carl Adams"));
}

TEST_F(Contacts, SortsByCodeUnitsHoweverLateTheNamesDiffer) {
    constexpr int count = 300;
    const std::string letters[] = {"a", "B", "é", "\uFF21"};
    std::mt19937 random(1);
    std::string cards;
    for (int index = 0; index < count; ++index) {
        // Up to 13 equal letters come before the two that vary, so many names differ late and some
        // may be equal.
        cards += "BEGIN:VCARD\nFN:" + std::string(random() % 14, 'a') + letters[random() % 4] +
                 letters[random() % 4] + "\nEND:VCARD\n";
    }
    write(cards);
    list().load_all();
    list().rebuild_names(true);

    EXPECT_TRUE(std::ranges::is_sorted(list(), ContactItem::sort_less));
    std::set<int> oids;
    for (const ContactItem& item : list()) {
        oids.insert(item.oid);
    }
    // A set drops repeated ids, so 300 entries prove that sorting neither lost nor doubled a
    // contact.
    EXPECT_EQ(std::ssize(oids), count);
}

}  // namespace
