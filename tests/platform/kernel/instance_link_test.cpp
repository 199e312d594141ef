/*
 * Lets several links share a home, publish windows to one another and exchange messages through
 * local sockets. A window found with foreign_windows is the target for send, whose result holds
 * the answer, the number of a silent process, or neither if the message was lost without a wait.
 * Awkward peers are built by hand from listen_at and connect_to, or run as child processes where
 * they must stop or be another user.
 */
#include <latch>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/kernel/instances/instance_folder.h"
#include "platform/kernel/instances/instance_link.h"
#include "platform/kernel/instances/local_socket.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_directory.h"

namespace platform {

// Has to be in the namespace of Delivery, where GoogleTest looks it up by its argument.
void PrintTo(const Delivery& delivery, std::ostream* out) {
    *out << "answer " << testing::PrintToString(delivery.answer) << ", silent process "
         << testing::PrintToString(delivery.silent_process);
}

}  // namespace platform

namespace {

using namespace platform;
using namespace std::chrono_literals;
using test::ChildProcess;
using testing::IsEmpty;

// No window is created for this handle; it is only a value to publish and recognise.
constexpr HWND window{7};
// Meant not to run out, so a result that comes back early was not caused by the time limit.
constexpr auto ample = 60s;

// Answering with the size lets the sender see that all bytes arrived, including those after a
// null.
void answer_with_size(const CopyData& message, const InstanceServer::Answer& answer) {
    answer(std::ssize(message.bytes));
}

class InstanceLinks : public testing::Test {
protected:
    test::TemporaryDirectory home;
};

TEST_F(InstanceLinks, ShowOnlyTheOthersWindowsAndOnlyWhilePublished) {
    InstanceLink first(home.path(), answer_with_size);
    const InstanceLink second(home.path(), answer_with_size);
    const test::TemporaryDirectory other_home;
    // Dots, a slash, a space, an accent and a dash would be awkward in the name of a folder's
    // entry, so the class name must survive being encoded.
    first.publish(window, u"../Odd é-1");

    EXPECT_THAT(second.foreign_windows(),
                testing::ElementsAre(testing::FieldsAre(testing::_, window, u"../Odd é-1")));
    EXPECT_THAT(first.foreign_windows(), IsEmpty());
    EXPECT_THAT(InstanceLink(other_home.path(), answer_with_size).foreign_windows(), IsEmpty());

    first.withdraw(window);
    EXPECT_THAT(second.foreign_windows(), IsEmpty());
}

TEST_F(InstanceLinks, SilentAndSenselessPeersHoldUpNobody) {
    InstanceLink server(home.path(), answer_with_size);
    const InstanceLink client(home.path(), answer_with_size);
    server.publish(window, u"Main");
    const PublishedWindow target = client.foreign_windows().at(0);

    const FileDescriptor folder = open_instance_folder(home.path());
    // These lack fields, hold a number too large for 64 bits or have no known beginning; the last
    // has a sound heading but a body that fills max_packet_size by itself.
    const std::string packets[] = {"copy-", "copy-1-", "copy-99999999999999999999-0-", "hello",
                                   "copy-7-0-" + std::string(max_packet_size, 'x')};
    // Keeps the mute connections open, so they add up to 40 while the real client is still served
    // each time.
    std::vector<FileDescriptor> silent;
    for (int round = 0; round < 8; ++round) {
        for (const std::string& packet : packets) {
            silent.push_back(connect_to(folder, encode_window(target)));
            EXPECT_TRUE(send_packet(connect_to(folder, encode_window(target)), packet));
            EXPECT_EQ(decode_copy_data(packet), std::nullopt);
            ASSERT_EQ(client.send(target, 0, std::string("a\0-b", 4), ample).answer, 4);
        }
    }
    // The heading brings this message over the limit, so it cannot be sent, and that does not
    // count as silence.
    EXPECT_THAT(client.send(target, 0, std::string(max_packet_size, 'x'), ample),
                testing::FieldsAre(std::nullopt, std::nullopt));
}

TEST_F(InstanceLinks, AStoppedProcessIsFoundAndGetsItsMessageLater) {
    ChildProcess other([&](const ChildProcess::Line& line) {
        // Declared before the link, whose handler uses it, so that it outlives the link.
        std::latch received(1);
        InstanceLink link(home.path(), [&](const auto&, const auto&) { received.count_down(); });
        link.publish(window, u"Main");
        line.signal();
        received.wait();
        return true;
    });
    other.line().await_signal();
    other.stop();
    const InstanceLink link(home.path(), answer_with_size);

    // With no time to wait, send gives up at once and names the process. The message stays with
    // the peer, whose handler receives it after resume; without it the child would wait for ever.
    EXPECT_THAT(link.send(link.foreign_windows().at(0), 0, "late", 0ms),
                testing::FieldsAre(std::nullopt, other.id()));

    other.resume();
    EXPECT_TRUE(other.succeeded());
    EXPECT_THAT(link.foreign_windows(), IsEmpty());
}

TEST_F(InstanceLinks, OneThatHasGoneOrDropsTheMessageIsNotSilent) {
    const InstanceLink link(home.path(), answer_with_size);
    const FileDescriptor folder = open_instance_folder(home.path());
    // This handler returns without calling answer, so the sender has to notice that none will
    // come.
    InstanceLink dropping(home.path(), [](const auto&, const auto&) {});
    dropping.publish(window, u"Dropping");
    const PublishedWindow dropping_window = link.foreign_windows().at(0);
    // Nothing listens under this name, so there is no entry in the folder at all.
    const PublishedWindow gone{1, window, u"Gone"};
    const PublishedWindow refusing{2, window, u"Refusing"};
    // Closed at once, so that its entry refuses.
    listen_at(folder, encode_window(refusing));

    for (const PublishedWindow& target : {dropping_window, gone, refusing}) {
        EXPECT_THAT(link.send(target, 0, "hello", ample),
                    testing::FieldsAre(std::nullopt, std::nullopt))
            << testing::PrintToString(target.class_name);
    }
}

TEST_F(InstanceLinks, OneTooFarBehindToTakeAConnectionIsSilentWithoutANumber) {
    const InstanceLink link(home.path(), answer_with_size);
    const FileDescriptor folder = open_instance_folder(home.path());
    const PublishedWindow behind{1, window, u"Main"};
    const FileDescriptor listener = listen_at(folder, encode_window(behind));
    std::vector<FileDescriptor> waiting;
    // Nobody accepts, so connections queue up until the listener takes no more. They are kept in
    // waiting, and the limit below makes an endless queue a failure rather than a hang.
    while (FileDescriptor peer = connect_to(folder, encode_window(behind))) {
        waiting.push_back(std::move(peer));
        ASSERT_LT(waiting.size(), 10'000u);
    }
    // Read straight after the connection that failed: EAGAIN means a full queue, not a missing
    // listener.
    ASSERT_EQ(errno, EAGAIN);

    // Without a connection the peer's process number cannot be learned, so 0 stands for a silent
    // process that is not known.
    EXPECT_THAT(link.send(behind, 0, "hello", ample), testing::FieldsAre(std::nullopt, 0));
}

TEST_F(InstanceLinks, AnotherUserIsTurnedAwayEvenIfTheFolderIsLeftOpen) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "Only the superuser can become another user";
    }
    const FileDescriptor folder = open_instance_folder(home.path());
    // Opens the folder to everyone, so that a refusal can come only from comparing the users.
    ASSERT_EQ(::fchmod(folder.get(), ACCESSPERMS), 0);
    ChildProcess stranger([&](const ChildProcess::Line& line) {
        constexpr uid_t nobody = 65534;
        const bool changed = ::seteuid(nobody) == 0;
        const FileDescriptor listener = listen_at(folder, "stranger");
        // The first signal says that the stranger listens. The wait keeps its listener alive until
        // the parent has tried it, and puts off its own attempt until "ours" exists.
        line.signal();
        line.await_signal();
        return changed && listener && !connect_to(folder, "ours");
    });
    const FileDescriptor listener = listen_at(folder, "ours");
    // Connecting needs write permission for the socket's entry, so without this the stranger would
    // fail before reaching the listener.
    ASSERT_EQ(::fchmodat(folder.get(), "ours", ACCESSPERMS, 0), 0);
    stranger.line().await_signal();

    EXPECT_FALSE(connect_to(folder, "stranger"));
    stranger.line().signal();
    EXPECT_TRUE(stranger.succeeded());
    // The stranger's connection was made, and is dropped here rather than missing.
    EXPECT_FALSE(accept_from(listener));
    EXPECT_EQ(errno, EACCES);
}

}  // namespace
