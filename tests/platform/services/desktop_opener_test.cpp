/*
 * Checks how calls and web addresses are handed to the desktop's opener. A recording opener notes
 * the addresses it is given, and the test device shows the notices the user would see. One test
 * puts its own xdg-open script on the PATH to look at the process from inside.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <gmock/gmock.h>

#include "platform/api/shell.h"
#include "platform/kernel/file_descriptor.h"
#include "platform/services/telephone.h"
#include "tests/support/recording_opener.h"
#include "tests/support/test_device.h"

namespace platform {
namespace {

using test::RecordingOpener;
using testing::ElementsAre;

bool browse(std::u16string_view address, std::u16string_view program = u"iexplore.exe") {
    return ShellExecuteEx({.lpVerb = u"open", .lpFile = program, .lpParameters = address});
}

TEST(Telephone, DialsTheEncodedNumberWithoutBlanks) {
    const test::TestDevice device;
    const RecordingOpener opener;

    // A no-break space counts as blank too, so there is no number here, and neither a call nor a
    // notice follows.
    EXPECT_FALSE(place_call(u" \u00A0"));
    EXPECT_EQ(device.notice(), std::nullopt);
    // Direction marks vanish, and characters with a meaning in an address or a shell are
    // percent-encoded, while a leading plus stays. The notice keeps the blanks that the address
    // drops.
    for (const auto* const number : {u"\u202D*21#\u202C", u"$(ls);é", u"+1 202-555 0100"}) {
        EXPECT_TRUE(place_call(number));
    }
    EXPECT_EQ(device.notice(), u"Calling +1 202-555 0100");
    EXPECT_THAT(opener.opened(),
                ElementsAre("tel:%2A21%23", "tel:%24%28ls%29%3B%C3%A9", "tel:+1202-5550100"));
}

TEST(Telephone, SaysSoWhenTheDesktopCannotCall) {
    using Desktop = RecordingOpener::Desktop;
    for (const Desktop desktop : {Desktop::Refuses, Desktop::HasNoOpener}) {
        test::TestDevice device;
        const RecordingOpener opener(desktop);
        place_call(u"112");
        // The failure may show only after place_call has returned, so the notice is awaited
        // instead of read at once.
        device.settle_until(
            [&] { return device.notice() == u"Nothing on this desktop can call 112"; });
    }
}

TEST(Telephone, TheHandlerInheritsNoDescriptorAndNoBlockedSignal) {
    test::TestDevice device;
    const RecordingOpener opener;
    // The script logs descriptor if number 99 reached it, then sends itself SIGUSR1. With the
    // signal unblocked it dies there; with an inherited mask it would go on and log survived.
    device.write_file("xdg-open",
                      "#!/bin/sh\n"
                      "[ -e /proc/$$/fd/99 ] && echo descriptor >>\"$0.log\"\n"
                      "echo started >>\"$0.log\"; kill -USR1 $$; echo survived >>\"$0.log\"\n");
    std::filesystem::permissions(device.home() / "xdg-open", std::filesystem::perms::owner_all);
    ::setenv("PATH", device.home().c_str(), 1);
    // F_DUPFD takes the lowest free number from 99 up and leaves close-on-exec off, so an ordinary
    // child would inherit it.
    const FileDescriptor inheritable(::fcntl(STDERR_FILENO, F_DUPFD, 99));
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGUSR1);

    ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    place_call(u"1");
    ::pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);

    opener.opened();
    EXPECT_EQ(device.read_file("xdg-open.log"), "started\n");
}

TEST(Browser, OpensWebAddressesAndNothingElse) {
    const test::TestDevice device;
    const RecordingOpener opener;

    // Only http and https with a host part pass; a bare host name, an option or a line break
    // inside the address is refused.
    for (const auto* const address :
         {u"", u"file:///etc/passwd", u"--help", u"example.org", u"http://a\nb", u"tel:1"}) {
        EXPECT_FALSE(browse(address));
    }
    EXPECT_FALSE(browse(u"http://example.org", u"sh"));
    EXPECT_TRUE(browse(u"http://example.org/?a=1&b=$(c) d"));
    // The scheme is matched without regard to case, but the address is passed on as it was typed.
    EXPECT_TRUE(browse(u"HTTPS://example.org"));
    EXPECT_THAT(opener.opened(),
                ElementsAre("http://example.org/?a=1&b=$(c) d", "HTTPS://example.org"));
}

}  // namespace
}  // namespace platform
