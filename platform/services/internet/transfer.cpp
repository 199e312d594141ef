/*
 * Runs one HTTP request through libcurl's multi interface, on the thread that waits for it. The
 * constructor only sets the options and adds the handle; the waits then repeat `step` until the
 * headers or some body bytes are there, the transfer has ended, or the abort signal is raised.
 * During a step libcurl calls `on_header` and `on_body`, which fill the buffers that the waits
 * look at. Failures, those of the set-up included, are kept in `outcome_` for the waits to report.
 */
#include "platform/services/internet/transfer.h"

#include <climits>

namespace platform {
namespace {

constexpr long max_redirections = 10;
constexpr std::size_t max_header_bytes = 262'144;

DWORD error_for(CURLcode code) {
    switch (code) {
    case CURLE_OK: return ERROR_SUCCESS;
    case CURLE_COULDNT_RESOLVE_HOST: return ERROR_INTERNET_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT: return ERROR_INTERNET_CANNOT_CONNECT;
    case CURLE_PEER_FAILED_VERIFICATION: return ERROR_INTERNET_INVALID_CA;
    default: return ERROR_INTERNET_CONNECTION_ABORTED;
    }
}

}  // namespace

/// A transfer that lacks any of its options is not started.
template <class Value>
void Transfer::set(CURLoption option, Value value) {
    // Success leaves `outcome_` alone, so a later option cannot hide the failure of an earlier
    // one.
    if (const CURLcode code = curl_easy_setopt(easy_.get(), option, value); code != CURLE_OK) {
        outcome_ = code;
    }
}

Transfer::Transfer(const std::string& url, const RequestHead& head, std::string_view body,
                   std::shared_ptr<const AbortSignal> abort)
    : abort_(std::move(abort)) {
    // A local static, so the library is set up once, by the first transfer, and later ones see the
    // same result.
    static const CURLcode library = curl_global_init(CURL_GLOBAL_DEFAULT);
    easy_.reset(curl_easy_init());
    multi_.reset(curl_multi_init());
    set_route(url);
    set_request(head, body);
    set(CURLOPT_HEADERFUNCTION, &on_header);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &on_body);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_NOSIGNAL, 1L);
    // Lets an aborted transfer go without waiting for its name lookup.
    set(CURLOPT_QUICK_EXIT, 1L);
    if (library != CURLE_OK || curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) {
        outcome_ = CURLE_FAILED_INIT;
    }
}

// The easy handle has to leave the multi handle before either is cleaned up; the members are
// destroyed only after this body.
Transfer::~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

DWORD Transfer::await_headers() {
    const DWORD error = run_until(&Transfer::has_headers);
    // `run_until` also reports success when the transfer ended with `CURLE_OK` before the final
    // headers were complete, which counts as a broken connection here.
    return error == ERROR_SUCCESS && !has_headers_ ? ERROR_INTERNET_CONNECTION_ABORTED : error;
}

DWORD Transfer::await_body() {
    // While unread bytes remain, nothing is cleared and `run_until` returns without a step. More
    // is fetched only into an emptied buffer.
    if (!has_body()) {
        received_.clear();
        taken_ = 0;
    }
    return run_until(&Transfer::has_body);
}

std::size_t Transfer::take(std::span<char> buffer) {
    // Stops at the end of what was received: with 10 bytes there, 8 of them taken and room for 4,
    // it moves 2.
    const std::size_t count = received_.copy(buffer.data(), buffer.size(), taken_);
    taken_ += count;
    return count;
}

void Transfer::set_route(const std::string& url) {
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROXY, "");
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, max_redirections);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
}

void Transfer::set_request(const RequestHead& head, std::string_view body) {
    set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    const bool has_request_body = !body.empty() || head.verb() == "POST" || head.verb() == "PUT";
    // The size is set before `CURLOPT_COPYPOSTFIELDS`, which copies that many bytes. Without it
    // the body would be cut at its first zero.
    if (has_request_body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        set(CURLOPT_COPYPOSTFIELDS, body.empty() ? "" : body.data());
        // The library would call it a form.
        add_header("Content-Type:");
    }
    // A verb that the library chose itself is also changed by it when a redirection asks for that.
    if (head.verb() == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (head.verb() != (has_request_body ? "POST" : "GET")) {
        set(CURLOPT_CUSTOMREQUEST, head.verb().c_str());
    }
    for (const auto& [name, value] : head.headers()) {
        // A bare `Name:` tells libcurl to leave out a header that it would otherwise send itself,
        // such as `Accept`.
        add_header(std::string(name).append(value.empty() ? ":" : ": ").append(value));
    }
    set(CURLOPT_HTTPHEADER, headers_.get());
}

void Transfer::add_header(const std::string& line) {
    // Appending returns the head of the list, which stays the same once there is one, so
    // `headers_` takes it only the first time. On null the old list is untouched and still owned.
    curl_slist* const list = curl_slist_append(headers_.get(), line.c_str());
    if (list == nullptr) {
        outcome_ = CURLE_OUT_OF_MEMORY;
    } else if (!headers_) {
        headers_.reset(list);
    }
}

DWORD Transfer::run_until(bool (Transfer::*reached)() const) {
    while (!abort_->is_raised()) {
        // Looked at before the outcome, so that bytes already received are handed out before the
        // end or failure of the transfer is told.
        if ((this->*reached)()) {
            return ERROR_SUCCESS;
        }
        if (outcome_) {
            return error_for(*outcome_);
        }
        step();
    }
    return ERROR_INTERNET_OPERATION_CANCELLED;
}

void Transfer::step() {
    // Polled along with the sockets, so that `raise` on another thread ends the wait at once.
    curl_waitfd aborted{.fd = abort_->descriptor().get(), .events = CURL_WAIT_POLLIN};
    int count = 0;
    if (curl_multi_poll(multi_.get(), &aborted, 1, INT_MAX, nullptr) != CURLM_OK ||
        curl_multi_perform(multi_.get(), &count) != CURLM_OK) {
        outcome_ = CURLE_RECV_ERROR;
    } else if (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) {
        outcome_ = done->data.result;
    }
}

std::size_t Transfer::on_header(char* line, std::size_t /*size*/, std::size_t count,
                                void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    // What comes after the headers is a trailer.
    if (self.has_headers_) {
        return count;
    }
    const std::string_view whole(line, count);
    // For a blank line `find_last_not_of` gives `npos`, and adding 1 wraps it to 0. The empty
    // `text` marks the end of a block of headers.
    const std::string_view text = whole.substr(0, whole.find_last_not_of("\r\n") + 1);
    if (!text.empty()) {
        self.header_lines_.append(text).push_back('\0');
    } else if (self.is_final_response()) {
        self.has_headers_ = true;
    } else {
        // The block was an interim response or a redirection that is followed; its lines make way
        // for those of the next response.
        self.header_lines_.clear();
        self.forbid_leaving_tls();
    }
    // Any result other than `count` makes libcurl end the transfer.
    return self.header_lines_.size() <= max_header_bytes ? count : CURL_WRITEFUNC_ERROR;
}

std::size_t Transfer::on_body(char* bytes, std::size_t /*size*/, std::size_t count,
                              void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    self.received_.append(bytes, count);
    // Only the final response has a body to hand out, so bytes that come before its headers are
    // complete end the transfer.
    return self.has_headers_ ? count : CURL_WRITEFUNC_ERROR;
}

// Once a response has come over TLS, redirections may lead only to `https`, and nothing later in
// the transfer loosens that. An address that cannot be read is treated the same way.
void Transfer::forbid_leaving_tls() {
    const char* url = nullptr;
    curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &url);
    if (url == nullptr || !std::string_view(url).starts_with("http:")) {
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
}

// A 302 with a `Location` leads on, while a 304 without one is final, as there is nowhere to go. A
// 100 is interim, and more headers follow it. The -1 asks for the headers of the latest response,
// not those of an earlier redirection.
bool Transfer::is_final_response() const {
    enum StatusClass : long { Interim = 1, Redirection = 3 };
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_header* location = nullptr;
    const bool leads_on =
        status / 100 == Redirection &&
        curl_easy_header(easy_.get(), "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK;
    return status / 100 != Interim && !leads_on;
}

}  // namespace platform
