#pragma once

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/kernel/file_descriptor.h"

namespace test {

/// A real server on a free port of this machine, which answers one connection with each reply.
class LoopbackServer {
public:
    enum class Mode {
        /// Closes the connection after the reply.
        Plain,
        /// Keeps it open and silent until the client gives up.
        Stall,
        /// `Plain` behind TLS, with a certificate for this address that nobody vouches for.
        Tls,
        /// Holds the port but does not listen on it.
        Refuse,
    };

    explicit LoopbackServer(std::vector<std::string> replies, Mode mode = Mode::Plain);
    ~LoopbackServer();

    std::u16string url(std::u16string_view path = u"/") const;
    /// Waits for the first request and returns it whole: empty if the client left without one.
    const std::string& request() const { return first_request_.get(); }

private:
    void serve(const std::vector<std::string>& replies);

    Mode mode_;
    platform::FileDescriptor listener_;
    int port_ = 0;
    std::promise<std::string> promised_request_;
    std::shared_future<std::string> first_request_ = promised_request_.get_future();
    std::jthread thread_;
};

}  // namespace test
