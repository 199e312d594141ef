#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/kerno/lifetime.h"
#include "foundation/kerno/nocopy.h"
#include "foundation/kerno/shared_buffer.h"

namespace network {

class HTTPRequestImpl;

/// One request to an http or https address, which never blocks the UI thread.
class HTTPRequest : kerno::Nocopy {
public:
    /// Called on the UI thread. Any call may destroy the request; no other follows then.
    class Listener {
    public:
        virtual ~Listener() = default;

        /// 0 at the start, 1 at either end, and steps between if the length was announced.
        virtual void on_progress(HTTPRequest& request, double fraction,
                                 std::u16string_view status) = 0;
        virtual void on_failed(HTTPRequest& request) = 0;
        virtual void on_completed(HTTPRequest& request, const kerno::SharedBuffer& body) = 0;

        /// True consumes the chunk, which is then left out of the body. The first is empty.
        virtual bool on_data(HTTPRequest& /*request*/, const kerno::SharedBuffer& /*chunk*/) {
            return false;
        }
        /// Every header that neither of the next two takes.
        virtual void on_header(HTTPRequest& /*request*/, std::u16string_view /*name*/,
                               std::u16string_view /*value*/) {}
        virtual void on_content_length(HTTPRequest& /*request*/, int /*length*/) {}
        /// True makes the progress run over the range alone, false over the whole resource.
        virtual bool on_content_range(HTTPRequest& /*request*/, int /*first*/, int /*last*/,
                                      int /*total*/) {
            return false;
        }
    };

    /// What goes wrong here is reported by `send`. The listener must outlive the request.
    HTTPRequest(std::u16string url, std::u16string_view verb, Listener& listener,
                std::u16string_view user_agent);
    /// Stops a running request at once and tells the listener nothing.
    ~HTTPRequest();

    /// Lines of "Name: value", each of which replaces the header of its name. A malformed one makes
    /// `send` fail. Does nothing once the request has started.
    void add_headers(std::u16string_view headers);

    /// True when the request has started. Only the first call counts: another is false and silent.
    bool send(const kerno::SharedBuffer& body = {});

    const std::u16string& url() const { return url_; }

private:
    std::u16string url_;
    Listener& listener_;
    /// Null if the request could not be prepared.
    std::unique_ptr<HTTPRequestImpl> impl_;
    bool sent_ = false;
    kerno::Lifetime lifetime_;
};

}  // namespace network
