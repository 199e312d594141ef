/*
 * Runs one thread that polls a stop event, the listening socket and the peers that have not spoken
 * yet. An accepted peer waits in `silent_peers_` until it has something to read, then leaves the
 * list and is read once. A message that decodes goes to the receiver with an answer that keeps the
 * socket; otherwise the peer is dropped. Only the thread touches the list, so it needs no lock.
 */
#include "platform/kernel/instances/instance_server.h"

#include <poll.h>
#include <sys/eventfd.h>

#include "platform/kernel/instances/local_socket.h"

namespace platform {
namespace {

constexpr std::size_t max_silent_peers = 16;

}  // namespace

InstanceServer::InstanceServer(FileDescriptor listener, Receiver receiver)
    : listener_(std::move(listener)),
      receiver_(std::move(receiver)),
      stop_signal_(::eventfd(0, EFD_CLOEXEC)) {
    // Without the event nothing could wake the thread to end it, so none is started.
    if (stop_signal_) {
        thread_ = std::thread(&InstanceServer::serve, this);
    }
}

InstanceServer::~InstanceServer() {
    if (thread_.joinable()) {
        ::eventfd_write(stop_signal_.get(), 1);
        thread_.join();
    }
}

void InstanceServer::serve() {
    enum Slot : std::size_t { Stop, Listener, FirstPeer };
    while (true) {
        std::vector<pollfd> watched{{stop_signal_.get(), POLLIN}, {listener_.get(), POLLIN}};
        for (const FileDescriptor& peer : silent_peers_) {
            watched.push_back({peer.get(), POLLIN});
        }
        // No timeout: only an event ends the sleep. A failed poll ends the thread just as the stop
        // event does.
        if (retry_interrupted([&] { return ::poll(watched.data(), watched.size(), -1); }) < 0 ||
            watched[Stop].revents != 0) {
            return;
        }
        // Slot 2 + `index` belongs to peer `index` only while the list keeps its order. Peers that
        // were read therefore stay as empty entries until the loop is over, and accepting, which
        // may drop the first one, comes last.
        for (std::size_t index = 0; index < silent_peers_.size(); ++index) {
            if (watched[FirstPeer + index].revents != 0) {
                read_from(std::move(silent_peers_[index]));
            }
        }
        std::erase_if(silent_peers_, [](const FileDescriptor& peer) { return !peer; });
        if (watched[Listener].revents != 0) {
            accept_peer();
        }
    }
}

void InstanceServer::accept_peer() {
    if (FileDescriptor peer = accept_from(listener_)) {
        if (silent_peers_.size() == max_silent_peers) {
            silent_peers_.erase(silent_peers_.begin());
        }
        silent_peers_.push_back(std::move(peer));
    }
}

// Owns the peer, so a hang-up or a malformed packet closes it on return.
void InstanceServer::read_from(FileDescriptor peer) {
    if (auto message = decode_copy_data(receive_packet(peer, max_packet_size))) {
        // `std::function` needs a callable that can be copied, so its copies share the one socket.
        const auto sender = std::make_shared<FileDescriptor>(std::move(peer));
        receiver_(std::move(*message),
                  [sender](LRESULT result) { send_packet(*sender, std::to_string(result)); });
    }
}

}  // namespace platform
