/*
 * Runs one web request on a worker thread and reports it on the UI thread. The worker sends,
 * queries the headers and reads chunks; after a step it stores the result in members, notifies the
 * scheduler and waits on `wake_up_`. `RunL` passes the result to the listener, and `resume_worker`
 * hands the turn back. The result members carry no lock: only the side whose turn it is may touch
 * them. Failure and success end the exchange, and the worker is not resumed after them.
 */
#include "foundation/network/http_request_impl.h"

#include <algorithm>
#include <limits>

#include "foundation/kerno/characters.h"
#include "foundation/os/application.h"
#include "foundation/os/log.h"

namespace network {
namespace {

constexpr int priority = 2;
constexpr DWORD max_chunk_size = 8192;

/// Nothing unless it is the address of a web server.
std::optional<URL_COMPONENTS> crack(std::u16string_view url) {
    // Escaping can turn one character into three, as a blank into %20. The unused tail stays zero,
    // so the text is cut at the first zero before it is cracked.
    std::u16string canonical(3 * url.size() + 32, u'\0');
    URL_COMPONENTS parts;
    if (!InternetCanonicalizeUrlW(url, canonical) ||
        !InternetCrackUrlW(canonical.substr(0, canonical.find(u'\0')), ICU_DECODE, parts) ||
        parts.nScheme == INTERNET_SCHEME_UNKNOWN) {
        return std::nullopt;
    }
    return parts;
}

}  // namespace

HTTPRequestImpl::HTTPRequestImpl(HTTPRequest& owner, HTTPRequest::Listener& listener)
    : CActive(priority), owner_(owner), listener_(listener) {
    os::log() << "HTTPRequestImpl() 1\n";
    has_worker_ = start();
    os::log() << "HTTPRequestImpl() 2\n";
}

HTTPRequestImpl::~HTTPRequestImpl() {
    os::log() << "~HTTPRequestImpl() 1\n";
    // When this reaches `DoCancel`, the root handle closes, and a call blocked on a handle beneath
    // it fails instead of holding up `join`.
    cancel();
    os::log() << "~HTTPRequestImpl() 2\n";
    // The flag must be up before the event is set, or the worker could wake, miss it and take
    // another step. Only after `join` is nobody using the handles.
    request_stop();
    wake_up_.set();
    join();
    request_.reset();
    connection_.reset();
    root_.reset();
    os::log() << "~HTTPRequestImpl() 3\n";
}

bool HTTPRequestImpl::open(std::u16string_view url, std::u16string_view verb,
                           std::u16string_view user_agent) {
    root_.reset(InternetOpenW(user_agent, INTERNET_OPEN_TYPE_DIRECT));
    const std::optional<URL_COMPONENTS> parts = crack(url);
    if (!has_worker_ || !parts) {
        return false;
    }
    connection_.reset(
        InternetConnectW(root_.get(), parts->lpszHostName, parts->nPort, INTERNET_SERVICE_HTTP));
    const DWORD flags = parts->nScheme == INTERNET_SCHEME_HTTPS ? INTERNET_FLAG_SECURE : 0;
    request_.reset(HttpOpenRequestW(connection_.get(), verb, parts->lpszUrlPath, u"HTTP/1.0", u"",
                                    u"*/*", flags));
    return static_cast<bool>(request_);
}

bool HTTPRequestImpl::add_headers(std::u16string_view headers) {
    return HttpAddRequestHeadersW(request_.get(), headers,
                                  HTTP_ADDREQ_FLAG_REPLACE | HTTP_ADDREQ_FLAG_ADD);
}

void HTTPRequestImpl::send(const kerno::SharedBuffer& body) {
    started_ = true;
    // Kept in a member, because the worker reads it after this call has returned.
    request_body_ = body;
    resume_worker();
}

void HTTPRequestImpl::run() {
    // The thread has run since the constructor; it waits here for `send`, or for the destructor to
    // stop it.
    if (!await_turn()) {
        return;
    }
    if (!HttpSendRequestW(request_.get(), request_body_.data(), request_body_.size()) ||
        !query_headers()) {
        post(State::Failed, status_send_failed);
        return;
    }
    if (!raw_headers_.empty() && !report(State::Headers)) {
        return;
    }
    // The report comes before the read, so the first chunk reported is the empty one and the final
    // empty chunk is not reported. A body read as 8192 and 1808 bytes gives the listener 0, 8192
    // and 1808.
    do {
        if (!report(State::Data)) {
            return;
        }
        if (!read_chunk()) {
            post(State::Failed, status_send_failed);
            return;
        }
    } while (chunk_.size() > 0);
    post(State::Success, status_success);
}

bool HTTPRequestImpl::await_turn() {
    wake_up_.wait();
    // Reset before the next post. Done after it, this could wipe out the UI thread's answer, and
    // the worker would wait for ever.
    wake_up_.reset();
    os::log() << "HTTPRequestImpl::run() 1\n";
    return !stop_requested();
}

void HTTPRequestImpl::post(State state, std::u16string_view status) {
    // Both are written before the notification, which gives the turn to the UI thread.
    state_ = state;
    status_ = status;
    os::Application::instance()->scheduler().notify(*this);
}

bool HTTPRequestImpl::report(State state) {
    post(state, status_busy);
    return await_turn();
}

bool HTTPRequestImpl::query_headers() {
    DWORD size = 0;
    // Without a buffer this call fails but stores the size needed, in bytes: 200 bytes make 100
    // characters.
    HttpQueryInfoW(request_.get(), HTTP_QUERY_RAW_HEADERS, nullptr, size);
    raw_headers_.assign(size / sizeof(char16_t), u'\0');
    return HttpQueryInfoW(request_.get(), HTTP_QUERY_RAW_HEADERS, raw_headers_.data(), size);
}

bool HTTPRequestImpl::read_chunk() {
    DWORD available = 0;
    if (!InternetQueryDataAvailable(request_.get(), available)) {
        return false;
    }
    // At the end of the body nothing is available, so the buffer and the chunk are empty, which
    // ends the loop in `run`.
    kerno::SharedBuffer buffer(static_cast<int>(std::min(available, max_chunk_size)));
    DWORD read = 0;
    if (!InternetReadFile(request_.get(), buffer.writable_data(), buffer.size(), read)) {
        return false;
    }
    // The read may bring less than was asked for; only the bytes that arrived are passed on.
    chunk_ = kerno::SharedBuffer(buffer, 0, static_cast<int>(read));
    return true;
}

void HTTPRequestImpl::RunL() {
    os::log() << "HTTPRequestImpl::RunL() " << static_cast<int>(state_) << "\n";
    switch (state_) {
    case State::Data: return report_data();
    case State::Headers: return parse_headers();
    case State::Failed: return report_failure();
    case State::Success: return report_success();
    }
}

void HTTPRequestImpl::DoCancel() {
    root_.reset();
    os::log() << "HTTPRequestImpl::DoCancel()\n";
}

void HTTPRequestImpl::resume_worker() {
    // Active first: once the event is set, the worker may post its completion at any moment.
    set_active();
    wake_up_.set();
}

void HTTPRequestImpl::parse_headers() {
    // On the stack, so that a listener can still read its arguments after destroying the request.
    const std::u16string raw = std::move(raw_headers_);
    const auto headers = parse_response_headers(raw);
    if (!headers) {
        // The worker is not resumed; it stays in `await_turn` until the destructor stops it.
        report_failure();
        return;
    }
    const auto self = lifetime_.watch();
    for (const HeaderLine& header : *headers) {
        on_header_line(header);
        if (self.expired()) {
            return;
        }
    }
    resume_worker();
}

void HTTPRequestImpl::on_header_line(const HeaderLine& header) {
    const auto& [name, value] = header;
    // A range outranks the length in either order: it overwrites an earlier `expected_`, and a
    // later length goes to `on_header`. So does a number that does not parse.
    if (int length = 0; name == u"Content-Length" && !has_range_ &&
                        kerno::parse_int(value.data(), value.data() + value.size(), length)) {
        expected_ = length;
        listener_.on_content_length(owner_, length);
    } else if (const auto range =
                   name == u"Content-Range" ? parse_content_range(value) : std::nullopt) {
        on_content_range(*range);
    } else {
        listener_.on_header(owner_, name, value);
    }
}

void HTTPRequestImpl::on_content_range(const ContentRange& range) {
    has_range_ = true;
    const auto self = lifetime_.watch();
    const bool range_alone =
        listener_.on_content_range(owner_, range.first, range.last, range.total);
    if (!self.expired()) {
        // For 100-199/1000 the range alone expects 100 bytes from 0. The whole resource expects
        // 1000 and starts at 100, so 50 bytes more show as 0.15.
        expected_ = range_alone ? std::int64_t{range.last} - range.first + 1 : range.total;
        received_ = range_alone ? 0 : range.first;
    }
}

void HTTPRequestImpl::report_data() {
    const auto self = lifetime_.watch();
    // A local copy, so the chunk stays readable if the listener destroys this object.
    const kerno::SharedBuffer chunk = chunk_;
    const bool consumed = listener_.on_data(owner_, chunk);
    if (self.expired()) {
        return;
    }
    if (!consumed) {
        kept_chunks_.push_back(chunk);
        kept_size_ += chunk.size();
    }
    // Only kept chunks count, so a listener that consumes them can receive more than this limit.
    // `join_chunks` relies on it for its cast.
    if (kept_size_ > std::numeric_limits<int>::max()) {
        // No buffer could hold the body.
        report_failure();
        return;
    }
    received_ += chunk.size();
    // Without a known length there is no fraction to report. The clamp covers a body longer than
    // announced.
    if (expected_ != 0) {
        const double fraction = static_cast<double>(received_) / static_cast<double>(expected_);
        listener_.on_progress(owner_, std::clamp(fraction, 0.0, 1.0), status_);
    }
    if (!self.expired()) {
        resume_worker();
    }
}

void HTTPRequestImpl::report_success() {
    const auto self = lifetime_.watch();
    listener_.on_progress(owner_, 1.0, status_);
    if (!self.expired()) {
        listener_.on_completed(owner_, join_chunks());
    }
}

void HTTPRequestImpl::report_failure() {
    const auto self = lifetime_.watch();
    listener_.on_progress(owner_, 1.0, status_);
    if (!self.expired()) {
        listener_.on_failed(owner_);
    }
}

kerno::SharedBuffer HTTPRequestImpl::join_chunks() {
    kerno::SharedBuffer body(static_cast<int>(kept_size_));
    // Chunks are joined in order of arrival, and each is dropped once it is copied.
    for (int offset = 0; !kept_chunks_.empty(); kept_chunks_.pop_front()) {
        offset += body.write_at(offset, kept_chunks_.front());
    }
    return body;
}

}  // namespace network
