/*
 * Runs HTTP requests against a server on the loopback address and checks what is sent and what the
 * listener hears. The fixture is itself the listener: each callback adds a line to `events`, and
 * progress also adds to `fractions`. A test prepares a request, sends it, and lets the device run
 * until the request has ended or been destroyed. Preparing clears the events, the fractions and
 * the end flag, but the streamed text keeps growing over the whole test.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "foundation/kerno/text.h"
#include "foundation/network/http_request.h"
#include "foundation/os/application.h"
#include "platform/api/internet.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/utf.h"
#include "tests/foundation/network/loopback_server.h"
#include "tests/support/test_device.h"

namespace {

using kerno::SharedBuffer;
using network::HTTPRequest;
using platform::to_utf8;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Mode = LoopbackServer::Mode;

const std::string ok = "HTTP/1.0 200 OK\r\n";
// The hundred bytes of its body are bytes 100 to 199 of a whole of 1000.
const std::string range_reply =
    "HTTP/1.0 206 Partial\r\nServer: s\r\nContent-Range: bytes 100-199/1000\r\n"
    "Content-Length: 100\r\n\r\n" +
    std::string(100, 'r');

std::string text_of(const SharedBuffer& buffer) {
    return {buffer.data(), buffer.data() + buffer.size()};
}

class HttpRequest : public testing::Test, public HTTPRequest::Listener {
protected:
    ~HttpRequest() override {
        // The request must go first, as the handles it holds would otherwise be counted as leaked.
        request.reset();
        EXPECT_EQ(platform::Kernel::handle_count(), handles_before);
    }

    void prepare(std::u16string url, std::u16string_view verb = u"GET") {
        events.clear();
        fractions.clear();
        ended = false;
        request = std::make_unique<HTTPRequest>(std::move(url), verb, *this, u"Agent/1");
    }

    bool send_and_finish(std::string_view content = "") {
        const bool started = request->send({static_cast<int>(content.size()), content.data()});
        // A destroyed request reports no end, so its absence must stop the wait too.
        device.settle_until([this] { return ended || !request; });
        return started;
    }

    bool fetch(std::u16string url) {
        prepare(std::move(url));
        return send_and_finish();
    }

    // Needs at least two events, or the range would begin before the first.
    std::vector<std::string> ending() const { return {events.end() - 2, events.end()}; }

    void record(std::string event) {
        events.push_back(std::move(event));
        // The event is already in the list, so the size is at least 1 and a `destroy_at_event` of
        // 0 destroys nothing. Otherwise the request is destroyed while it is still inside its call
        // to the listener.
        if (events.size() == destroy_at_event) {
            request.reset();
        }
    }

    void on_progress(HTTPRequest&, double fraction, std::u16string_view status) override {
        fractions.push_back(fraction);
        record(to_utf8(status));
    }
    void on_failed(HTTPRequest&) override {
        // Set before recording, which may destroy the request, so that the test can tell that this
        // was the last event.
        ended = true;
        record("failed");
    }
    void on_completed(HTTPRequest&, const SharedBuffer& whole) override {
        ended = true;
        record("completed");
        body = text_of(whole);
    }
    bool on_data(HTTPRequest&, const SharedBuffer& chunk) override {
        record("data");
        EXPECT_LE(chunk.size(), 8192);
        streamed += text_of(chunk);
        return takes_over;
    }
    void on_header(HTTPRequest&, std::u16string_view name, std::u16string_view value) override {
        record(to_utf8(name) + '=' + to_utf8(value));
    }
    void on_content_length(HTTPRequest&, int length) override {
        record("length " + std::to_string(length));
    }
    bool on_content_range(HTTPRequest&, int first, int last, int total) override {
        record("range " + to_utf8(kerno::concat(first, " ", last, " ", total)));
        return takes_over;
    }

    test::TestDevice device;
    os::Application application{platform::program_instance, u"Test"};
    // Declared after the device and the application, so that the handles they open are part of the
    // baseline.
    const std::size_t handles_before = platform::Kernel::handle_count();
    std::unique_ptr<HTTPRequest> request;

    /// Whether the listener consumes chunks and accepts ranges.
    bool takes_over = false;
    std::size_t destroy_at_event = 0;

    std::vector<std::string> events;
    std::vector<double> fractions;
    std::string streamed;
    std::string body;
    bool ended = false;
};

TEST_F(HttpRequest, ABodyWithALengthComesInChunksWithRisingProgress) {
    std::string content;
    // Makes 4000 numbers of five digits, 20,000 bytes in which no number repeats, so a lost or
    // swapped chunk would show.
    for (int number = 10'000; number < 14'000; ++number) {
        content += std::to_string(number);
    }
    const LoopbackServer server({ok + "Content-Length: 20000\r\n\r\n" + content});

    EXPECT_TRUE(fetch(server.url(u"/a?b=c#fragment")));

    EXPECT_THAT(server.request(), StartsWith("GET /a?b=c HTTP/1.0\r\n"));
    EXPECT_THAT(server.request(), HasSubstr("\r\nUser-Agent: Agent/1\r\nAccept: */*\r\n"));
    EXPECT_EQ(body, content);
    // The first event is the status from the start of the request, so the reply's headers begin at
    // index 1.
    EXPECT_EQ(events.at(1), "length 20000");
    EXPECT_THAT(ending(), ElementsAre("ServerSuccess", "completed"));
    EXPECT_TRUE(std::ranges::is_sorted(fractions));
    // With chunks of at most 8192 bytes the body takes three or more, and those before the last
    // fall strictly between 0 and 1.
    EXPECT_GE(std::ranges::count_if(fractions, [](double at) { return at > 0 && at < 1; }), 2);
}

TEST_F(HttpRequest, ABodyWithoutALengthHasNoProgressBetweenItsEnds) {
    const LoopbackServer server({ok + "\r\nuntil closed"});
    fetch(server.url());
    EXPECT_EQ(body, "until closed");
    EXPECT_THAT(fractions, ElementsAre(0.0, 1.0));
}

TEST_F(HttpRequest, ARangeCountsWithinTheWholeUnlessTheListenerTakesOver) {
    const LoopbackServer server({range_reply, range_reply});
    fetch(server.url());
    EXPECT_THAT(std::vector(events.begin() + 1, events.begin() + 4),
                ElementsAre("Server=s", "range 100 199 1000", "Content-Length=100"));
    // Progress counts within the whole: the part starts at 100 of 1000 and ends at 200 of 1000,
    // and completion then reports 1.
    EXPECT_THAT(fractions, ElementsAre(0.0, 0.1, 0.2, 1.0));
    EXPECT_EQ(body.size(), 100);

    takes_over = true;
    fetch(server.url());
    // Having accepted the range, the listener gets progress within the part alone, from 0 to 100
    // of 100 bytes. It also consumes the chunk, so the completed body is empty.
    EXPECT_THAT(fractions, ElementsAre(0.0, 0.0, 1.0, 1.0));
    EXPECT_EQ(body, "");
}

TEST_F(HttpRequest, SendsItsBodyAndHeadersOnce) {
    const LoopbackServer server({ok + "\r\n"});
    // The explicit length keeps the zero byte and what follows it.
    const std::string content("a\0b", 3);
    prepare(server.url(), u"POST");
    request->add_headers(u"X-One: old\r\nContent-Type: a/b\r\n");
    // Names match without regard to case, so the new value replaces the old one, and an empty
    // value removes the default header.
    request->add_headers(u"x-one: new\r\nAccept:");

    EXPECT_TRUE(request->send({3, content.data()}));
    // The second send is refused, but the helper still runs the first one to its end. The third
    // shows that a finished request cannot be sent again.
    EXPECT_FALSE(send_and_finish("again while running"));
    EXPECT_FALSE(request->send());

    EXPECT_THAT(server.request(),
                AllOf(StartsWith("POST / HTTP/1.0\r\n"), EndsWith("\r\n\r\n" + content),
                      HasSubstr("\r\nContent-Type: a/b\r\nx-one: new\r\n"), Not(HasSubstr("old")),
                      Not(HasSubstr("Accept")), Not(HasSubstr("form"))));
    // The reply has no body, yet the listener still gets one data event, with no bytes in it.
    EXPECT_THAT(events, ElementsAre("ServerBusy", "data", "ServerSuccess", "completed"));
}

TEST_F(HttpRequest, OnlyTheFinalResponseIsReported) {
    // Neither the redirect's Location and body nor the interim 100 response may reach the
    // listener.
    const LoopbackServer server({"HTTP/1.0 302 Found\r\nLocation: /there\r\n\r\nmoved",
                                 "HTTP/1.1 100 Continue\r\n\r\n" + ok + "A: b\r\n\r\narrived"});
    fetch(server.url());
    EXPECT_EQ(events.at(1), "A=b");
    EXPECT_EQ(body, "arrived");
}

// The length describes a body that a HEAD reply does not carry, so its absence must not count as a
// transfer cut short.
TEST_F(HttpRequest, AHeadRequestNeedsNoBodyForItsLength) {
    const LoopbackServer server({ok + "Content-Length: 5\r\n\r\n"});
    prepare(server.url(), u"HEAD");
    send_and_finish();
    EXPECT_EQ(events.back(), "completed");
}

TEST_F(HttpRequest, FailuresOnTheWireAreReportedAsFailures) {
    // A reply with a status line but no success ends with the busy status, and so does a 200
    // without a reason phrase. A short body, a cut header, a redirect to a file or a lost
    // connection ends with the send failure.
    const struct {
        std::string reply;
        Mode mode;
        std::string status;
    } cases[] = {{"HTTP/1.0 404 Not Found\r\n\r\nsorry", Mode::Plain, "ServerBusy"},
                 {"HTTP/1.0 200\r\n\r\n", Mode::Plain, "ServerBusy"},
                 {ok + "Content-Length: 10\r\n\r\nshort", Mode::Plain, "ServerSendFailed"},
                 {ok + "content-length: 10\r\n\r\n", Mode::Plain, "ServerSendFailed"},
                 {ok + "Cut: off", Mode::Plain, "ServerSendFailed"},
                 {"HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", Mode::Plain,
                  "ServerSendFailed"},
                 {"", Mode::Plain, "ServerSendFailed"},
                 {"", Mode::Refuse, "ServerSendFailed"}};
    for (const auto& [reply, mode, status] : cases) {
        const LoopbackServer server({reply}, mode);
        // The send itself succeeds; the failure comes later, through the listener.
        EXPECT_TRUE(fetch(server.url()));
        EXPECT_THAT(ending(), ElementsAre(status, "failed")) << reply;
        EXPECT_EQ(fractions.back(), 1.0);
    }
    // The text gathers over all the cases, so this also shows that the body of the 404 was not
    // handed out.
    EXPECT_EQ(streamed, "short");
}

TEST_F(HttpRequest, WhatCannotBePreparedFailsAtTheSend) {
    // Besides unusable addresses, the rows hold a port above 65535, a verb with a line break, and
    // headers whose blank line would end the header block early.
    const struct {
        std::u16string url, verb, headers;
    } cases[] = {{u"", u"GET"},
                 {u"no address", u"GET"},
                 {u"file:///etc/passwd", u"GET"},
                 {u"ftp://127.0.0.1/", u"GET"},
                 {u"http://127.0.0.1:99999/", u"GET"},
                 {u"http://127.0.0.1/", u"GET / HTTP/1.0\r\nX:"},
                 {u"http://127.0.0.1/", u"GET", u"A: b\r\n\r\nGET /smuggled HTTP/1.0"}};
    for (const auto& [url, verb, headers] : cases) {
        prepare(url, verb);
        request->add_headers(headers);
        EXPECT_FALSE(send_and_finish()) << to_utf8(url);
        // The whole failure is reported although the send returns false, so a caller hears of it
        // both ways.
        EXPECT_THAT(events, ElementsAre("ServerBusy", "ServerSendFailed", "failed"));
    }
}

TEST_F(HttpRequest, APathStaysOneWordAndKeepsItsMeaning) {
    // An escaped plain letter is decoded, but escapes that stand for delimiters stay, since
    // decoding %2F would add a path separator. %2541 stays too, as decoding it would leave %41,
    // another escape. Raw line breaks, spaces and letters outside ASCII are escaped.
    const std::pair<std::u16string, std::string> cases[] = {
        {u"/a%0D%0AX:%20y", "/a%0D%0AX:%20y"},
        {u"/a\r\nb c", "/a%0D%0Ab%20c"},
        {u"/%41%2F%3F?q=%26%23%2541", "/A%2F%3F?q=%26%23%2541"},
        {u"/é%C3%A9", "/%C3%A9%C3%A9"},
        {u"", "/"}};
    for (const auto& [path, sent] : cases) {
        const LoopbackServer server({ok + "\r\n"});
        ASSERT_TRUE(fetch(server.url(path))) << sent;
        EXPECT_THAT(server.request(), StartsWith("GET " + sent + " HTTP/1.0\r\n"));
    }
}

TEST_F(HttpRequest, AServerWithAnUntrustedCertificateIsToldNothing) {
    const LoopbackServer server({ok + "\r\nforged", ""}, Mode::Tls);
    fetch(server.url(u"/secret"));
    EXPECT_THAT(ending(), ElementsAre("ServerSendFailed", "failed"));
    // The connection must fail before the request, and with it the path, is sent.
    EXPECT_EQ(server.request(), "");

    URL_COMPONENTS parts;
    ASSERT_TRUE(InternetCrackUrlW(server.url(), 0, parts));
    const UniqueInternetHandle root(InternetOpenW(u"", INTERNET_OPEN_TYPE_DIRECT));
    const UniqueInternetHandle connection(
        InternetConnectW(root.get(), parts.lpszHostName, parts.nPort, INTERNET_SERVICE_HTTP));
    const UniqueInternetHandle direct(
        HttpOpenRequestW(connection.get(), u"", u"/", u"HTTP/1.0", u"", u"", INTERNET_FLAG_SECURE));
    // Repeats the attempt directly on the platform calls, where the error code shows that the
    // certificate's issuer was the reason.
    EXPECT_FALSE(HttpSendRequestW(direct.get(), nullptr, 0));
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_INVALID_CA);
}

TEST_F(HttpRequest, DestroyingItEndsAStalledTransferInSilence) {
    // The first round stalls before a reply, the second after four of the eight promised bytes.
    for (const std::string part : {"", "half"}) {
        const LoopbackServer server({part.empty() ? "" : ok + "Content-Length: 8\r\n\r\n" + part},
                                    Mode::Stall);
        prepare(server.url());
        request->send();
        server.request();
        device.settle_until([&] { return streamed == part; });

        // Cleared just before the destruction, so that whatever is left afterwards came from the
        // destruction or from a late notification.
        events.clear();
        request.reset();
        device.settle();
        EXPECT_THAT(events, testing::IsEmpty());
    }
}

TEST_F(HttpRequest, AListenerMayDestroyItInAnyCall) {
    for (const std::string& reply : {range_reply, ok + "Content-Length: 9\r\n\r\nshort"}) {
        // Destroys the request at its first event, then at its second, and so on, until the event
        // that destroys it is the final one. The two replies cover an ending in success and one in
        // failure.
        do {
            ++destroy_at_event;
            const LoopbackServer server({reply});
            fetch(server.url());
            device.settle();
            ASSERT_EQ(request, nullptr);
            // Nothing may be reported after the event that destroyed the request.
            EXPECT_EQ(events.size(), destroy_at_event);
        } while (!ended);
        destroy_at_event = 0;
    }
    // A request that cannot be prepared reports exactly three events, all from within the send, so
    // each of them is tried.
    for (destroy_at_event = 1; destroy_at_event <= 3; ++destroy_at_event) {
        EXPECT_FALSE(fetch(u"no address"));
        EXPECT_EQ(events.size(), destroy_at_event);
    }
}

}  // namespace
