#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include <sys/types.h>

#include "platform/kernel/instances/instance_server.h"

namespace platform {

/// What came of a message to another process's window.
struct Delivery {
    /// Nothing if the message is too long, the process has gone, or it has not answered in time.
    std::optional<LRESULT> answer;
    /// Set only when the process is there but has not answered in time, so that a caller can tell
    /// a busy or stopped process from one that has gone: its process id, or 0 where none can be
    /// given, as when its pid namespace is hidden from this one.
    std::optional<pid_t> silent_process;
};

/// This process's tie to the same user's other processes of one home. Not synchronised.
///
/// Each process listens on a socket in the instance folder, and gives that socket one more name for
/// each window that it publishes. So finding windows needs no answer from their process, which may
/// be busy or stopped, and the names of a dead one give themselves away by refusing to connect.
///
/// Where the home cannot hold a socket, nothing is published and nothing is found.
class InstanceLink {
public:
    InstanceLink(const std::filesystem::path& home, InstanceServer::Receiver receiver);
    InstanceLink(const InstanceLink&) = delete;
    InstanceLink& operator=(const InstanceLink&) = delete;
    ~InstanceLink();

    void publish(HWND window, std::u16string_view class_name);
    /// Does nothing for a window that is not published.
    void withdraw(HWND window);

    /// The windows of the other living processes. Clears away what dead ones have left.
    std::vector<PublishedWindow> foreign_windows() const;

    /// Waits `patience` for the window's answer. A process that does not answer in that time still
    /// gets the message once it goes on.
    Delivery send(const PublishedWindow& target, std::uintptr_t tag, std::string_view bytes,
                  std::chrono::milliseconds patience) const;

private:
    std::string socket_name() const;
    bool clear_if_stale(const std::string& entry_name) const;
    void remove(const std::string& entry_name) const;

    FileDescriptor folder_;
    std::uint64_t process_;
    std::optional<InstanceServer> server_;
    std::map<HWND, std::string> entry_names_;
};

}  // namespace platform
