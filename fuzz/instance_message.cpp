// Any packet reaches the running program through its socket, and its sender is not kept waiting.

#include <poll.h>

#include "fuzz/support/program.h"
#include "fuzz/support/target.h"
#include "platform/kernel/folder_entries.h"
#include "platform/kernel/instances/instance_folder.h"
#include "platform/kernel/instances/instance_messages.h"
#include "platform/kernel/instances/local_socket.h"

namespace {

using namespace platform;

// Lives in a static of run, so one started program receives the packets of all inputs, and what an
// earlier packet did to it is still there for the next.
class RunningInstance {
public:
    RunningInstance() { app_.start(); }
    ~RunningInstance() { app_.stop(); }

    void send(std::string_view packet) {
        const FileDescriptor folder = open_instance_folder(app_.device.home());
        const FileDescriptor socket =
            connect_to(folder, entries_of(short_path_of(folder)).back().path().filename());
        fuzz::require(send_packet(socket, packet), "the program takes connections");

        pollfd answer{socket.get(), POLLIN};
        // Polls without waiting and lets the device work in between. A closed connection ends the
        // loop as well, since poll reports a hang-up unasked.
        while (::poll(&answer, 1, 0) <= 0) {
            app_.device.settle();
        }
        fuzz::require(app_.device.is_running(), "the program goes on");
    }

private:
    test::RunningApp& app_ = fuzz::program();
};

}  // namespace

void fuzz::run(std::string_view input) {
    static RunningInstance instance;
    // The input itself need not be what encoding would give. Only the decoded value has to survive
    // being encoded and decoded again.
    if (const auto window = decode_window(input)) {
        require(decode_window(encode_window(*window)) == window, "a window's name is read back");
    }
    instance.send(input);
    if (auto message = decode_copy_data(input)) {
        require(decode_copy_data(encode_copy_data(*message)) == message, "a message is read back");
        // The input can hardly hit on the window's real value by chance, so a second copy is sent
        // that names the main form.
        message->window = test::RunningApp::form().get_window();
        instance.send(encode_copy_data(*message));
    }
}
