#pragma once

#include <cstdint>
#include <deque>

#include "foundation/kerno/active.h"
#include "foundation/kerno/synchronization.h"
#include "foundation/kerno/thread.h"
#include "foundation/network/data_connection.h"
#include "foundation/network/http_request.h"
#include "foundation/network/response_headers.h"
#include "platform/api/internet.h"

namespace network {

inline constexpr std::u16string_view status_busy = u"ServerBusy";
inline constexpr std::u16string_view status_success = u"ServerSuccess";
inline constexpr std::u16string_view status_send_failed = u"ServerSendFailed";

/// The worker of an `HTTPRequest`. It and the UI thread take strict turns: the worker makes one
/// blocking step and posts its completion, and `RunL` tells the listener and wakes it for the next.
class HTTPRequestImpl final : kerno::Thread, CActive {
public:
    HTTPRequestImpl(HTTPRequest& owner, HTTPRequest::Listener& listener);
    ~HTTPRequestImpl() override;

    /// False if the request cannot be made, or there is no worker to make it.
    bool open(std::u16string_view url, std::u16string_view verb, std::u16string_view user_agent);
    bool add_headers(std::u16string_view headers);
    /// Once, after `open` has succeeded.
    void send(const kerno::SharedBuffer& body);
    bool has_started() const { return started_; }

private:
    enum class State { Data, Headers, Failed, Success };

    // On the worker. Those that return bool are false when it is to stop or the call failed.
    void run() override;
    bool await_turn();
    void post(State state, std::u16string_view status);
    bool report(State state);
    bool query_headers();
    bool read_chunk();

    // On the UI thread. Each call of the listener may destroy this object.
    void RunL() override;
    void DoCancel() override;
    void resume_worker();
    void parse_headers();
    void on_header_line(const HeaderLine& header);
    void on_content_range(const ContentRange& range);
    void report_data();
    void report_success();
    void report_failure();
    kerno::SharedBuffer join_chunks();

    HTTPRequest& owner_;
    HTTPRequest::Listener& listener_;
    DataConnection data_connection_;
    UniqueInternetHandle root_;
    UniqueInternetHandle connection_;
    UniqueInternetHandle request_;
    kerno::Event wake_up_;
    bool has_worker_ = false;
    bool started_ = false;
    kerno::SharedBuffer request_body_;

    // The result of the worker's last step.
    State state_ = State::Data;
    std::u16string_view status_;
    std::u16string raw_headers_;
    kerno::SharedBuffer chunk_;

    std::deque<kerno::SharedBuffer> kept_chunks_;
    std::int64_t kept_size_ = 0;
    /// How many bytes make the progress complete; 0 if that is not known.
    std::int64_t expected_ = 0;
    std::int64_t received_ = 0;
    bool has_range_ = false;
    kerno::Lifetime lifetime_;
};

}  // namespace network
