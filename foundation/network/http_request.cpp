/*
 * Guards the implementation behind a request that can be sent once. A failed preparation only
 * drops `impl_`; `send` later finds it null and reports the failure to the listener.
 */
#include "foundation/network/http_request.h"

#include <utility>

#include "foundation/network/http_request_impl.h"

namespace network {

HTTPRequest::HTTPRequest(std::u16string url, std::u16string_view verb, Listener& listener,
                         std::u16string_view user_agent)
    : url_(std::move(url)),
      listener_(listener),
      impl_(std::make_unique<HTTPRequestImpl>(*this, listener)) {
    if (!impl_->open(url_, verb, user_agent)) {
        impl_.reset();
    }
}

HTTPRequest::~HTTPRequest() = default;

void HTTPRequest::add_headers(std::u16string_view headers) {
    if (impl_ && !impl_->has_started() && !impl_->add_headers(headers)) {
        impl_.reset();
    }
}

bool HTTPRequest::send(const kerno::SharedBuffer& body) {
    if (std::exchange(sent_, true)) {
        return false;
    }
    // The listener may destroy this request inside a call, so no member is touched before this is
    // checked.
    const auto self = lifetime_.watch();
    listener_.on_progress(*this, 0.0, status_busy);
    if (self.expired()) {
        return false;
    }
    // Tested only now, since the listener may have called `add_headers` during the report and lost
    // `impl_`.
    if (impl_) {
        impl_->send(body);
        return true;
    }
    listener_.on_progress(*this, 1.0, status_send_failed);
    if (!self.expired()) {
        listener_.on_failed(*this);
    }
    return false;
}

}  // namespace network
