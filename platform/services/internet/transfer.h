#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include <curl/curl.h>

#include "platform/api/internet.h"
#include "platform/services/internet/abort_signal.h"
#include "platform/services/internet/request_head.h"

namespace platform {

/// One request on the wire. It only moves while somebody waits for it, so a slow reader holds the
/// server back instead of filling memory. Both waits return an `ERROR_` code.
class Transfer {
public:
    Transfer(const std::string& url, const RequestHead& head, std::string_view body,
             std::shared_ptr<const AbortSignal> abort);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    DWORD await_headers();
    /// Of the final response: its lines, each ended by a zero.
    const std::string& header_lines() const { return header_lines_; }

    /// Succeeds when some of the body is available, or all of it has been taken.
    DWORD await_body();
    std::size_t available() const { return received_.size() - taken_; }
    /// Returns how many bytes were moved.
    std::size_t take(std::span<char> buffer);

private:
    template <class Value>
    void set(CURLoption option, Value value);
    void set_route(const std::string& url);
    void set_request(const RequestHead& head, std::string_view body);
    void add_header(const std::string& line);

    DWORD run_until(bool (Transfer::*reached)() const);
    void step();
    bool has_headers() const { return has_headers_; }
    bool has_body() const { return available() > 0; }

    static std::size_t on_header(char* line, std::size_t size, std::size_t count, void* transfer);
    static std::size_t on_body(char* bytes, std::size_t size, std::size_t count, void* transfer);
    void forbid_leaving_tls();
    bool is_final_response() const;

    std::shared_ptr<const AbortSignal> abort_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                         curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};

    std::string header_lines_;
    bool has_headers_ = false;
    std::string received_;
    std::size_t taken_ = 0;
    /// Set once the transfer has ended, well or not.
    std::optional<CURLcode> outcome_;
};

}  // namespace platform
