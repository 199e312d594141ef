#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/kernel/file_descriptor.h"
#include "platform/kernel/instances/instance_messages.h"

namespace platform {

/// Takes the messages of the home's other processes, on a thread that sleeps while none comes.
/// A peer that connects and says nothing, or nonsense, holds up nobody.
class InstanceServer {
public:
    /// Gives the waiting sender its result. Any thread, at any later time; dropping every copy
    /// releases the sender too.
    using Answer = std::function<void(LRESULT)>;
    /// Called on the server's thread.
    using Receiver = std::function<void(CopyData, Answer)>;

    InstanceServer(FileDescriptor listener, Receiver receiver);
    InstanceServer(const InstanceServer&) = delete;
    InstanceServer& operator=(const InstanceServer&) = delete;
    ~InstanceServer();

private:
    void serve();
    void accept_peer();
    void read_from(FileDescriptor peer);

    FileDescriptor listener_;
    Receiver receiver_;
    FileDescriptor stop_signal_;
    /// Connected but not heard yet, oldest first.
    std::vector<FileDescriptor> silent_peers_;
    std::thread thread_;
};

}  // namespace platform
