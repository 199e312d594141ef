/*
 * Kills processes in the middle of saving and checks that a file is left either old or new, never
 * mixed, and that the next start copes with it. In the two tests with random kills, a child
 * process saves without end, the parent kills it after a short delay and looks at the disk, and
 * the next child goes on from there. The other two tests place a second start at one exact moment
 * of a save, just before the save locks its draft, since a random kill would seldom hit it.
 */
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>

#include "app/model/document.h"
#include "platform/kernel/atomic_file.h"
#include "platform/kernel/file_descriptor.h"
#include "platform/services/contacts/address_book.h"
#include "tests/app/support/running_app.h"
#include "tests/faults/system_call_faults.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_directory.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using platform::AddressBook;
using platform::FieldChange;
using platform::vcard::Field;

constexpr int kills = 200;

using Saver = std::function<void(const std::function<void()>& ready)>;

/// Kills a process that saves over and over, at a moment chosen at random within a few saves,
/// `kills` times. Each `saver` is a new start: it calls `ready` once it has started and saves
/// until it is killed, or ends if it cannot start. After each kill, `check` looks at what is left.
void kill_in_saves(const Saver& saver, const std::function<void()>& check) {
    // The fixed seed repeats the same delays in each run, though where in a save they fall still
    // varies.
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        // `saver` returns only if it could not start. The child then ends without a signal, and
        // the wait below fails.
        ChildProcess saving([&](const ChildProcess::Line& line) {
            saver([&] { line.signal(); });
            return false;
        });
        ASSERT_TRUE(saving.line().await_signal()) << "The start after a kill failed";
        // Counted from the signal, so a slow start does not use up the delay, which is at most 3
        // ms.
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        saving.kill();
        check();
        // A failed `ASSERT` in `check` leaves only `check`, so the loop has to ask for itself.
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

std::string card(const std::string& first) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Berg;" + first + ";Maria;;\r\nFN:" + first +
           " Maria Berg\r\nTEL;TYPE=CELL:+1 555 0100\r\nX-KEPT:whatever others wrote\r\n"
           "END:VCARD\r\n";
}

TEST(KilledSaves, LeaveAContactFileOldOrNewAndTheNextStartWorks) {
    const TemporaryDirectory folder;
    const fs::path contacts = folder.path() / "contacts";
    // The byte order mark and the trailing words belong to no card, and have to survive each
    // rewriting too.
    folder.write_file("contacts/all.vcf", "\uFEFF" + card("Anna") + "trailing words\r\n");
    const std::string anna = folder.read_file("contacts/all.vcf");
    std::string anne;
    {
        // Produces the two contents that a kill may leave. Editing there and back must restore the
        // first bytes exactly, or the child's saves would lead to further contents and the
        // comparison after a kill would mean nothing.
        AddressBook book(contacts);
        const CEOID oid = book.list().at(0);
        book.edit(oid, book.find(oid)->fingerprint,
                  std::vector<FieldChange>{{Field::FirstName, "Anne"}});
        anne = folder.read_file("contacts/all.vcf");
        book.edit(oid, book.find(oid)->fingerprint,
                  std::vector<FieldChange>{{Field::FirstName, "Anna"}});
        ASSERT_EQ(folder.read_file("contacts/all.vcf"), anna);
        ASSERT_NE(anne, anna);
    }

    kill_in_saves(
        [&](const auto& ready) {
            AddressBook book(contacts);
            const std::vector<CEOID> oids = book.list();
            // Exactly one card has to be left. Returning without `ready` turns anything else into
            // a failed start in the parent.
            if (oids.size() != 1) {
                return;
            }
            ready();
            // The last kill may have left either name, so the first save goes to the other one:
            // after `Anne` it writes `Anna`.
            for (bool to_anne = book.find(oids[0])->contact.text(Field::FirstName) == "Anna";;
                 to_anne = !to_anne) {
                const std::vector<FieldChange> name{{Field::FirstName, to_anne ? "Anne" : "Anna"}};
                book.edit(oids[0], book.find(oids[0])->fingerprint, name);
            }
        },
        [&] {
            // Read before the book below is opened, so this is what the kill itself left. That
            // book then plays the next start, after which no draft may remain.
            const std::string left = folder.read_file("contacts/all.vcf");
            ASSERT_TRUE(left == anna || left == anne) << left;
            AddressBook(contacts).list();
            ASSERT_EQ(std::distance(fs::directory_iterator(contacts), {}), 1) << "A draft is left";
        });
}

TEST(KilledSaves, AStartJustBeforeASaveLocksItsDraftCostsTheSaveNothing) {
    const TemporaryDirectory folder;
    folder.write_file("file", "old");
    // Runs the cleanup at the moment when the draft exists but is not yet locked, and so looks
    // abandoned.
    const BeforeNextLock start([&] { platform::remove_abandoned_drafts(folder.path()); });

    // A result that converts to false means success.
    EXPECT_FALSE(platform::replace_file(folder.path() / "file", "new"));
    // Without this, the test would also pass if the hook had never been reached.
    EXPECT_TRUE(start.has_run());
    EXPECT_EQ(folder.read_file("file"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(KilledSaves, AStartThatStopsWhileItHoldsANewDraftCostsTheSaveNothing) {
    const TemporaryDirectory folder;
    folder.write_file("file", "old");
    platform::FileDescriptor held;
    const BeforeNextLock start([&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename() != "file") {
                // A `flock` lock belongs to the open file description, so this separate `open`
                // competes with the save's own lock even within one process. `held` keeps the lock
                // until the test ends, so the save has to finish without ever getting it on this
                // draft.
                held = platform::FileDescriptor(::open(entry.path().c_str(), O_WRONLY | O_CLOEXEC));
                ::flock(held.get(), LOCK_EX);
            }
        }
    });

    EXPECT_FALSE(platform::replace_file(folder.path() / "file", "new"));
    EXPECT_TRUE(start.has_run());
    EXPECT_EQ(folder.read_file("file"), "new");
}

TEST(KilledSaves, LeaveTheSettingsOldOrNewAndTheNextStartWorks) {
    // Each child has a device with a home of its own. This folder carries the path of that home to
    // the parent, and the settings that were left to the next child.
    const TemporaryDirectory between;
    kill_in_saves(
        [&](const auto& ready) {
            RunningApp app(smartphone);
            between.write_file("home", app.device.home().string());
            if (fs::exists(between.path() / "settings.ini")) {
                app.device.write_file("program/settings.ini", between.read_file("settings.ini"));
            }
            Document model;
            // Only the first child records the two contents. The parent kills only after `ready`,
            // so both files are complete by then.
            if (!fs::exists(between.path() / "bold")) {
                model.settings.toggle_font_bold();
                between.write_file("bold", app.device.read_file("program/settings.ini"));
                model.settings.toggle_font_bold();
                between.write_file("plain", app.device.read_file("program/settings.ini"));
            }
            ready();
            for (;;) {
                model.settings.toggle_font_bold();
            }
        },
        [&] {
            const fs::path home = between.read_file("home");
            const std::string left =
                platform::read_whole_file(home / "program/settings.ini").value_or("");
            // A killed child runs no destructors, so its home is removed here, ahead of the
            // `ASSERT`, which returns on failure.
            fs::remove_all(home);
            ASSERT_TRUE(left == between.read_file("bold") || left == between.read_file("plain"))
                << left;
            // The next child starts with exactly what this kill left.
            between.write_file("settings.ini", left);
        });
}

}  // namespace
}  // namespace test
