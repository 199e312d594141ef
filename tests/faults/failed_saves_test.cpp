/*
 * Makes each system call of a save fail in turn and checks that the data on disk stays whole. One
 * undisturbed save is counted first; then every counted call gets a round of its own, with a new
 * start, a save with that call failing, a look at what is left and, if the save failed, a second
 * try. Contact files and the settings file go through the same procedure and differ only in the
 * three functions they pass. A round depends on the save making the same calls as the counted one,
 * so each starts from the same state.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/model/document.h"
#include "platform/services/contacts/address_book.h"
#include "tests/app/support/running_app.h"
#include "tests/faults/system_call_faults.h"
#include "tests/support/temporary_directory.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using platform::AddressBook;
using platform::FieldChange;
using platform::WriteResult;
using Status = WriteResult::Status;
using platform::vcard::Field;

// The enumerators also index `calls`, which has one place for each entry here, so their values
// must lie in 0 to 2.
constexpr SystemCall all_calls[] = {SystemCall::Write, SystemCall::Sync, SystemCall::Rename};

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    // A directory is listed in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

/// Runs `save` once for each write, sync and rename that it makes, failing that one, each time
/// after `start`. Then `check` looks at what is left, told whether `save` said that it succeeded,
/// and a save that failed must succeed when it is tried again.
void fail_each_call_in_turn(const std::function<void()>& start, const std::function<bool()>& save,
                            const std::function<void(bool saved)>& check) {
    start();
    std::array<int, std::size(all_calls)> calls{};
    {
        // Built without arguments, it only counts. Its scope ends before the first fault is set.
        const SystemCallFaults counting;
        ASSERT_TRUE(save());
        for (const SystemCall call : all_calls) {
            calls.at(static_cast<int>(call)) = counting.count(call);
            // With a count of 0 the loop below would skip this kind of call, and the test would
            // pass without having tried it.
            ASSERT_GT(counting.count(call), 0);
        }
    }

    for (const SystemCall call : all_calls) {
        // Ordinals start at 1. Counts of 4, 1 and 1, for example, make 6 rounds.
        for (int ordinal = 1; ordinal <= calls.at(static_cast<int>(call)); ++ordinal) {
            SCOPED_TRACE(testing::Message()
                         << "call " << static_cast<int>(call) << " #" << ordinal);
            // Stays outside the scope of the faults, so that files written by `start` neither fail
            // nor shift the ordinals.
            start();
            bool saved = false;
            {
                const SystemCallFaults faults(call, ordinal);
                saved = save();
                // Shows that the chosen call was reached; otherwise an undisturbed save would pass
                // for one that survived a fault.
                ASSERT_TRUE(faults.has_failed());
            }
            check(saved);
            if (!saved) {
                // There is no new `start` before this: the same object has to recover once the
                // fault is gone.
                ASSERT_TRUE(save());
            }
        }
    }
}

std::string card(const std::string& first, const std::string& more = "") {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Berg;" + first + ";Maria;;\r\nFN:" + first +
           " Maria Berg\r\nX-KEPT:whatever others wrote\r\n" + more + "END:VCARD\r\n";
}

class FailedContactSaves : public testing::Test {
protected:
    /// A file with two cards, and a book that has read it.
    void start() {
        // Also clears what the last round left, any draft included.
        fs::remove_all(folder.path() / "contacts");
        folder.write_file("contacts/all.vcf", before);
        // A new book numbers its cards from 1, so Anna is 1 and Zoë is 2 in each round, as the
        // tests below assume.
        book.emplace(folder.path() / "contacts");
        book->list();
    }

    /// The first names that a new reader of the folder finds, sorted.
    std::vector<std::string> names_read_anew() const {
        // Reads from the disk, so that a change held only in the memory of `book` cannot pass.
        AddressBook fresh(folder.path() / "contacts");
        std::vector<std::string> names;
        for (const CEOID oid : fresh.list()) {
            names.emplace_back(fresh.find(oid)->contact.text(Field::FirstName));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    /// If the save said that it succeeded, the cards are as `if_saved` says; if not, the file is as
    /// it was and the book knows both cards still. Nothing is left beside the files.
    void expect_nothing_lost(bool saved, const std::vector<std::string>& if_saved) {
        // A successful create may add a file, so this looks only at the endings; the exact list is
        // checked after a failure.
        for (const std::string& name : names_in(folder.path() / "contacts")) {
            EXPECT_THAT(name, testing::EndsWith(".vcf"));
        }
        if (saved) {
            EXPECT_EQ(names_read_anew(), if_saved);
            return;
        }
        EXPECT_EQ(folder.read_file("contacts/all.vcf"), before);
        EXPECT_THAT(names_in(folder.path() / "contacts"), testing::ElementsAre("all.vcf"));
        EXPECT_THAT(book->list(), testing::ElementsAre(1, 2));
    }

    bool succeeds(const WriteResult& result) { return result.status == Status::Done; }
    // Looked up at each attempt, so a second try passes the value that the book holds by then.
    std::size_t fingerprint(CEOID oid) { return book->find(oid)->fingerprint; }

    const std::string before = card("Anna") + card("Zoë", "TEL;TYPE=CELL:+1 555 0100\r\n");
    const std::vector<FieldChange> renamed{{Field::FirstName, "Anne"}};
    test::TemporaryDirectory folder;
    // Declared after `folder`, so the book is destroyed before the folder it works in.
    std::optional<AddressBook> book;
};

TEST_F(FailedContactSaves, LoseNothing) {
    const auto start = [this] { this->start(); };
    fail_each_call_in_turn(
        start, [this] { return succeeds(book->edit(1, fingerprint(1), renamed)); },
        [this](bool saved) {
            expect_nothing_lost(saved, {"Anne", "Zoë"});
        });
    fail_each_call_in_turn(
        start, [this] { return succeeds(book->remove(2, fingerprint(2))); },
        [this](bool saved) { expect_nothing_lost(saved, {"Anna"}); });
    fail_each_call_in_turn(
        start, [this] { return succeeds(book->create(renamed)); },
        [this](bool saved) {
            expect_nothing_lost(saved, {"Anna", "Anne", "Zoë"});
        });
}

class FailedSettingsSaves : public testing::Test, public RunningApp {
protected:
    FailedSettingsSaves() : RunningApp(smartphone) {}
};

TEST_F(FailedSettingsSaves, KeepTheLastFileWhole) {
    // The program itself is not started here; a `Document` on the device is enough to save
    // settings.
    std::optional<Document> model;
    std::string bold, plain;
    const auto read = [&] { return device.read_file("program/settings.ini"); };
    fail_each_call_in_turn(
        [&] {
            // The old model goes before its file does, and the new one starts without a file. The
            // two toggles then record both contents and leave the plain one on the disk.
            model.reset();
            std::filesystem::remove(device.home() / "program/settings.ini");
            model.emplace();
            model->settings.toggle_font_bold();
            bold = read();
            model->settings.toggle_font_bold();
            plain = read();
        },
        [&] {
            // A toggle reports nothing, so success is judged by the file, which must hold the
            // content that fits the model's present value. That also serves the second try,
            // whichever way it toggles.
            model->settings.toggle_font_bold();
            return read() == (model->settings.font_bold ? bold : plain);
        },
        [&](bool saved) {
            EXPECT_EQ(read(), saved ? bold : plain);
            EXPECT_THAT(names_in(device.home() / "program"), testing::ElementsAre("settings.ini"));
        });
}

}  // namespace
}  // namespace test
