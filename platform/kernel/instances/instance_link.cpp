/*
 * Lets processes that share a home find each other's windows and exchange messages through sockets
 * in one folder. The constructor starts listening under a random identity, and publish adds a hard
 * link to that socket for each window. Another process lists these names, probes them by
 * connecting, and sends to a window by connecting to its name. The answer comes back as decimal
 * text on the same connection.
 */
#include "platform/kernel/instances/instance_link.h"

#include <charconv>
#include <random>

#include <poll.h>
#include <unistd.h>

#include "platform/kernel/folder_entries.h"
#include "platform/kernel/instances/instance_folder.h"
#include "platform/kernel/instances/local_socket.h"

namespace platform {
namespace {

// Room for any 64-bit number in decimal, which takes at most 20 characters.
constexpr std::size_t max_answer_size = 32;

/// Process ids would not do: they come round again, and containers that share a home repeat them.
std::uint64_t random_identity() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

Delivery await_answer(const FileDescriptor& peer, std::chrono::milliseconds patience) {
    pollfd watched{peer.get(), POLLIN};
    const int ready =
        retry_interrupted([&] { return ::poll(&watched, 1, static_cast<int>(patience.count())); });
    // Zero means that the time ran out with the connection still open, so the process is there but
    // silent.
    if (ready == 0) {
        return {.silent_process = peer_process(peer)};
    }
    // A process that goes, or drops the message, hangs up without an answer.
    const std::string answer = receive_packet(peer, max_answer_size);
    LRESULT result = 0;
    const auto parsed = std::from_chars(answer.data(), answer.data() + answer.size(), result);
    // An empty answer does not parse, so a hang-up ends as a Delivery with neither field set.
    return {parsed.ec == std::errc() ? std::optional(result) : std::nullopt};
}

}  // namespace

InstanceLink::InstanceLink(const std::filesystem::path& home, InstanceServer::Receiver receiver)
    : folder_(open_instance_folder(home)), process_(random_identity()) {
    // The socket's name holds process_, so the identity must be drawn before listening starts.
    if (FileDescriptor listener = listen_at(folder_, socket_name())) {
        server_.emplace(std::move(listener), std::move(receiver));
    }
}

InstanceLink::~InstanceLink() {
    // Each window's name is a link of its own, so removing the socket's name alone would leave the
    // others behind. This runs before server_ is destroyed, so the names go while the socket still
    // listens.
    for (const auto& [window, entry_name] : entry_names_) {
        remove(entry_name);
    }
    remove(socket_name());
}

void InstanceLink::publish(HWND window, std::u16string_view class_name) {
    std::string name = encode_window({process_, window, std::u16string(class_name)});
    // The new name leads to the same socket, so connecting to it reaches this process's server.
    // Only a link that was made is recorded, so withdraw never removes a name this process did not
    // create.
    if (::linkat(folder_.get(), socket_name().c_str(), folder_.get(), name.c_str(), 0) == 0) {
        entry_names_.emplace(window, std::move(name));
    }
}

void InstanceLink::withdraw(HWND window) {
    if (const auto entry = entry_names_.extract(window)) {
        remove(entry.mapped());
    }
}

std::vector<PublishedWindow> InstanceLink::foreign_windows() const {
    std::vector<PublishedWindow> windows;
    for (const std::filesystem::directory_entry& entry : entries_of(short_path_of(folder_))) {
        const std::string name = entry.path().filename();
        std::error_code ignored;
        // Other processes' own socket names pass this test, so that dead ones can be cleared
        // below.
        if (name.starts_with('.') || name == socket_name() || !entry.is_socket(ignored)) {
            continue;
        }
        auto window = decode_window(name);
        const bool is_ours = window && window->process == process_;
        // The order matters: this process's windows are not probed, while other names are, even
        // those that do not decode as a window. Only then are undecoded names left out.
        if (!is_ours && !clear_if_stale(name) && window) {
            windows.push_back(std::move(*window));
        }
    }
    return windows;
}

Delivery InstanceLink::send(const PublishedWindow& target, std::uintptr_t tag,
                            std::string_view bytes, std::chrono::milliseconds patience) const {
    const std::string packet = encode_copy_data({target.window, tag, std::string(bytes)});
    // Refused before connecting, so the other process never sees a message that is too long.
    if (packet.size() > max_packet_size) {
        return {};
    }
    const FileDescriptor peer = connect_to(folder_, encode_window(target));
    if (!peer) {
        // Its queue of connections is full: it is there, but has taken none for a while.
        return errno == EAGAIN ? Delivery{.silent_process = 0} : Delivery{};
    }
    return send_packet(peer, packet) ? await_answer(peer, patience) : Delivery{};
}

std::string InstanceLink::socket_name() const { return "process-" + std::to_string(process_); }

bool InstanceLink::clear_if_stale(const std::string& entry_name) const {
    // A refusal means nobody listens behind the name, and ENOENT that it is already gone. Other
    // failures, such as a full queue, say nothing about death, so the name stays.
    const bool stale =
        !connect_to(folder_, entry_name) && (errno == ECONNREFUSED || errno == ENOENT);
    if (stale) {
        remove(entry_name);
    }
    return stale;
}

void InstanceLink::remove(const std::string& entry_name) const {
    ::unlinkat(folder_.get(), entry_name.c_str(), 0);
}

}  // namespace platform
