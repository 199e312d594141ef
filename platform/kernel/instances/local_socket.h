#pragma once

#include <string>

#include <sys/types.h>

#include "platform/kernel/file_descriptor.h"

// Sockets that carry whole packets between the processes of one user and never block. Each is an
// entry of an open folder, whose path may be of any length. A failure leaves its reason in `errno`.

namespace platform {

/// The entry appears only once it takes connections, so one that refuses them is stale.
FileDescriptor listen_at(const FileDescriptor& folder, const std::string& name);

/// Both give none if the other end belongs to another user.
FileDescriptor connect_to(const FileDescriptor& folder, const std::string& name);
FileDescriptor accept_from(const FileDescriptor& listener);

/// The process at the other end of a connected socket, as this process numbers it: 0 if that
/// process lives in a pid namespace that this one cannot see into.
pid_t peer_process(const FileDescriptor& socket);

bool send_packet(const FileDescriptor& socket, std::string_view packet);
/// Empty if no packet is there, or if it is longer than `max_size`.
std::string receive_packet(const FileDescriptor& socket, std::size_t max_size);

}  // namespace platform
