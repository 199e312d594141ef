/*
 * Opens, connects and accepts Unix sockets that are named by entries of an open folder, and moves
 * single packets over them. Connecting and accepting both end in `if_same_user`, which closes a
 * socket whose other end runs under another user id. `SOCK_SEQPACKET` keeps packet boundaries, so
 * one send matches one receive.
 */
#include "platform/kernel/instances/local_socket.h"

#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/kernel/instances/instance_folder.h"

namespace platform {
namespace {

constexpr int socket_flags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr int backlog = 32;

/// Makes a socket and binds or connects it.
FileDescriptor open_socket(int (*attach)(int, const sockaddr*, socklen_t),
                           const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // The address starts zeroed, and leaving its last byte alone keeps the path terminated.
    // `sun_path` is small, hence the short paths that the callers pass.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    FileDescriptor socket(::socket(AF_UNIX, SOCK_SEQPACKET | socket_flags, 0));
    const bool attached =
        socket && attach(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    return attached ? std::move(socket) : FileDescriptor();
}

std::optional<ucred> peer_credentials(const FileDescriptor& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
               ? std::optional(peer)
               : std::nullopt;
}

FileDescriptor if_same_user(FileDescriptor socket) {
    if (!socket) {
        return socket;
    }
    const auto peer = peer_credentials(socket);
    if (!peer || peer->uid != ::geteuid()) {
        // No system call failed if only the user differs, so the reason is set by hand.
        errno = EACCES;
        return {};
    }
    return socket;
}

}  // namespace

FileDescriptor listen_at(const FileDescriptor& folder, const std::string& name) {
    const std::string draft = '.' + name;
    FileDescriptor listener = open_socket(::bind, short_path_of(folder) / draft);
    // The socket is bound under a draft name, ".x" for "x", and renamed once it listens. The
    // rename also replaces an old entry of that name in one step.
    if (!listener || ::listen(listener.get(), backlog) != 0 ||
        ::renameat(folder.get(), draft.c_str(), folder.get(), name.c_str()) != 0) {
        ::unlinkat(folder.get(), draft.c_str(), 0);
        // The draft goes even if binding failed, so a leftover one does not block the next
        // attempt.
        return {};
    }
    return listener;
}

FileDescriptor connect_to(const FileDescriptor& folder, const std::string& name) {
    // `O_PATH` refers to the socket's entry without opening the socket itself, which would fail.
    // The descriptor must stay open until the connection is made, as the path leads through it.
    const FileDescriptor entry(::openat(folder.get(), name.c_str(), O_PATH | O_CLOEXEC));
    return entry ? if_same_user(open_socket(::connect, short_path_of(entry))) : FileDescriptor();
}

FileDescriptor accept_from(const FileDescriptor& listener) {
    return if_same_user(FileDescriptor(::accept4(listener.get(), nullptr, nullptr, socket_flags)));
}

pid_t peer_process(const FileDescriptor& socket) {
    const auto peer = peer_credentials(socket);
    return peer ? peer->pid : 0;
}

bool send_packet(const FileDescriptor& socket, std::string_view packet) {
    // `MSG_NOSIGNAL` turns a vanished peer into an error instead of a `SIGPIPE` that would end the
    // process.
    return ::send(socket.get(), packet.data(), packet.size(), MSG_NOSIGNAL) >= 0;
}

std::string receive_packet(const FileDescriptor& socket, std::size_t max_size) {
    // The spare byte reveals packets that are too long, since the system cuts off what does not
    // fit. With a `max_size` of 4, a packet of 6 bytes reads as 5 and is discarded.
    std::string packet(max_size + 1, '\0');
    const ssize_t size = ::recv(socket.get(), packet.data(), packet.size(), 0);
    packet.resize(size < 0 || std::cmp_greater(size, max_size) ? 0 : size);
    return packet;
}

}  // namespace platform
