// Whatever a real server answers, the request ends, with no more than was sent.

#include <optional>
#include <thread>

#include "foundation/kerno/characters.h"
#include "foundation/network/http_request.h"
#include "foundation/os/application.h"
#include "fuzz/support/target.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/utf.h"
#include "tests/foundation/network/loopback_server.h"
#include "tests/support/test_device.h"

namespace {

using network::HTTPRequest;

/// Each connection keeps its port for a minute, and a machine has only so many.
constexpr std::chrono::milliseconds pause_between_connections(3);

// Holds no value while the request is under way. A failure counts as 0 bytes, so one test covers
// both ways of ending.
struct Outcome : HTTPRequest::Listener {
    void on_progress(HTTPRequest& /*request*/, double fraction,
                     std::u16string_view /*status*/) override {
        fuzz::require(fraction >= 0 && fraction <= 1, "progress lies between 0 and 1");
    }
    void on_failed(HTTPRequest& /*request*/) override { received = 0; }
    void on_completed(HTTPRequest& /*request*/, const kerno::SharedBuffer& body) override {
        received = body.size();
    }

    std::optional<std::size_t> received;
};

// Upper case makes the search ignore how the header is spelled. The body is searched too, so the
// word there also rules an input out.
bool may_lead_to_another_server(std::string_view response) {
    return kerno::to_upper(platform::to_utf16(response)).find(u"LOCATION") != std::u16string::npos;
}

}  // namespace

void fuzz::run(std::string_view input) {
    static test::TestDevice device;
    if (may_lead_to_another_server(input)) {
        return;
    }
    // With 3 ms for each connection, a minute uses at most 60,000 / 3 = 20,000 ports.
    std::this_thread::sleep_for(pause_between_connections);
    const os::Application application(platform::program_instance, u"Fuzz");
    const test::LoopbackServer server({std::string(input)});
    Outcome outcome;
    // Declared after the server and the listener, so it is destroyed before both.
    HTTPRequest request(server.url(), u"GET", outcome, u"Fuzz");
    request.send();
    device.settle_until([&] { return outcome.received.has_value(); });
    // An empty optional compares as less than any number, so the first test is needed. The limit
    // is the whole response, headers included.
    require(outcome.received && outcome.received <= input.size(), "the request ends soundly");
}
