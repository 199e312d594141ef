/*
 * Plays a scripted HTTP server on the loopback interface. The constructor binds a port and starts
 * one thread, which takes the replies in order and for each accepts a client, reads its request,
 * writes the reply and closes. The first request reaches the test through a promise. The
 * destructor ends the wait for a further client, after which the thread is joined.
 */
#include "tests/foundation/network/loopback_server.h"

#include <csignal>
#include <memory>

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include "foundation/kerno/text.h"

namespace test {
namespace {

template <auto free>
auto own(auto* object) {
    return std::unique_ptr<std::remove_pointer_t<decltype(object)>, decltype(free)>(object, free);
}

BIO* new_tls_filter() {
    const auto key = own<EVP_PKEY_free>(EVP_EC_gen("P-256"));
    const auto certificate = own<X509_free>(X509_new());
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const auto context = own<SSL_CTX_free>(SSL_CTX_new(TLS_server_method()));
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    // The SSL object in the filter holds its own reference to the context, so releasing ours on
    // return is fine. The 0 selects the server side.
    return BIO_new_ssl(context.get(), 0);
}

bool is_whole(const std::string& request) {
    constexpr std::string_view head_end = "\r\n\r\n";
    constexpr std::string_view length_mark = "Content-Length: ";
    const std::size_t end = request.find(head_end);
    if (end == std::string::npos) {
        return false;
    }
    // A missing mark gives `npos`, which is above `end` and so means no body. With
    // "Content-Length: 3" as the whole head, `end` is 17 and the request is complete at 17 + 4 + 3
    // = 24 bytes.
    const std::size_t mark = request.find(length_mark);
    const std::size_t length =
        mark < end ? std::stoul(request.substr(mark + length_mark.size())) : 0;
    return request.size() >= end + head_end.size() + length;
}

std::string read_request(BIO* stream) {
    std::string request;
    // Goes byte by byte so that nothing after the request is consumed. A client that leaves early
    // ends the loop with what came so far.
    for (char byte = 0; !is_whole(request) && BIO_read(stream, &byte, 1) == 1;) {
        request += byte;
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(std::vector<std::string> replies, Mode mode)
    : mode_(mode), listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(listener_.get(), generic, size) != 0 ||
        ::getsockname(listener_.get(), generic, &size) != 0 ||
        (mode != Mode::Refuse && ::listen(listener_.get(), 1) != 0)) {
        throw std::system_error(platform::last_system_error(), "No loopback server");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread(&LoopbackServer::serve, this, std::move(replies));
}

// Makes a waiting `accept` fail, which ends `serve`. A connection already accepted is not touched,
// so a stalled client must hang up first or the join waits for it.
LoopbackServer::~LoopbackServer() { ::shutdown(listener_.get(), SHUT_RDWR); }

std::u16string LoopbackServer::url(std::u16string_view path) const {
    return kerno::concat(mode_ == Mode::Tls ? "https" : "http", "://127.0.0.1:", port_, path);
}

void LoopbackServer::serve(const std::vector<std::string>& replies) {
    // Clients hang up in the middle of replies.
    sigset_t broken_pipe{};
    sigaddset(&broken_pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &broken_pipe, nullptr);

    for (const std::string& reply : replies) {
        // Declared before `stream`, so the descriptor is closed after the BIO chain is gone; hence
        // `BIO_NOCLOSE` below.
        const platform::FileDescriptor client(::accept(listener_.get(), nullptr, nullptr));
        if (!client) {
            return;
        }
        BIO* const socket = BIO_new_socket(client.get(), BIO_NOCLOSE);
        const auto stream =
            own<BIO_free_all>(mode_ == Mode::Tls ? BIO_push(new_tls_filter(), socket) : socket);
        const std::string request = read_request(stream.get());
        // A promise takes only one value. Comparing addresses tells the first reply from a later
        // one with equal text.
        if (&reply == &replies.front()) {
            promised_request_.set_value(request);
        }
        BIO_write(stream.get(), reply.data(), static_cast<int>(reply.size()));
        if (mode_ == Mode::Stall) {
            read_request(stream.get());
        }
    }
}

}  // namespace test
