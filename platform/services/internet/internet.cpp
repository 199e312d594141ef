/*
 * Offers the handle-based HTTP calls on top of `Transfer`. The handles build on each other: a root
 * holds the user agent and the abort signal, a connection keeps its root and the server's address,
 * and a request takes from both what it needs. Headers can be added until the request is sent;
 * sending creates the transfer, and only then can the response be read. Closing the root raises
 * the signal that its requests share, which ends their waits.
 */
#include "platform/api/internet.h"

#include <cstring>

#include "platform/api/characters.h"
#include "platform/kernel/kernel_object.h"
#include "platform/kernel/utf.h"
#include "platform/services/internet/transfer.h"
#include "platform/services/internet/url.h"

using namespace platform;

namespace {

// The common base lets one closing call take every kind of handle made here.
struct InternetObject : KernelObject {};

struct Root final : InternetObject {
    std::string user_agent;
    std::shared_ptr<AbortSignal> abort = std::make_shared<AbortSignal>();
};

// Keeps the root alive after its handle is closed. A request opened from the connection after that
// finds the signal already raised, so its sending is cancelled.
struct Connection final : InternetObject {
    std::shared_ptr<Root> root;
    std::u16string host;
    INTERNET_PORT port = 0;
};

// Shares the root's signal but does not hold the connection, whose handle may be closed first.
struct Request final : InternetObject {
    std::shared_ptr<const AbortSignal> abort;
    std::string url;
    RequestHead head;
    /// Made by the sending.
    std::optional<Transfer> transfer;
};

HINTERNET add(std::shared_ptr<InternetObject> object) {
    return static_cast<HINTERNET>(KernelObjects::instance().add(std::move(object)));
}

template <class Object>
std::shared_ptr<Object> find(HINTERNET handle) {
    return find_object<Object>(static_cast<HANDLE>(handle));
}

bool succeeded(DWORD error) { return error == ERROR_SUCCESS || fail(error, false); }

/// Null unless the request's state is the one asked for.
std::shared_ptr<Request> find_request(HINTERNET handle, bool sent) {
    auto request = find<Request>(handle);
    // A transfer that exists means that the request was sent. From then on its headers are fixed
    // and it cannot be sent again.
    if (request && request->transfer.has_value() != sent) {
        return fail(ERROR_INTERNET_INCORRECT_HANDLE_STATE, nullptr);
    }
    return request;
}

}  // namespace

bool InternetCloseHandle(HINTERNET handle) {
    // Raised before the handle goes, so that a thread waiting in one of the root's transfers
    // returns with `ERROR_INTERNET_OPERATION_CANCELLED`. Closing a connection or a request raises
    // nothing.
    if (const auto root = std::dynamic_pointer_cast<Root>(find<InternetObject>(handle))) {
        root->abort->raise();
    }
    return close_object<InternetObject>(static_cast<HANDLE>(handle));
}

HINTERNET InternetOpenW(std::u16string_view user_agent, DWORD access_type) {
    auto root = std::make_shared<Root>();
    // Without a descriptor the signal could not wake a transfer that is waiting for the network,
    // so no root is made then.
    if (access_type != INTERNET_OPEN_TYPE_DIRECT || !root->abort->descriptor()) {
        return fail(ERROR_INVALID_PARAMETER, HINTERNET{});
    }
    root->user_agent = to_utf8(user_agent);
    return add(std::move(root));
}

HINTERNET InternetConnectW(HINTERNET root, std::u16string_view host, INTERNET_PORT port,
                           DWORD service) {
    if (service != INTERNET_SERVICE_HTTP) {
        return fail(ERROR_INVALID_PARAMETER, HINTERNET{});
    }
    auto connection = std::make_shared<Connection>();
    connection->root = find<Root>(root);
    connection->host = host;
    connection->port = port;
    return connection->root ? add(std::move(connection)) : HINTERNET{};
}

HINTERNET HttpOpenRequestW(HINTERNET connection, std::u16string_view verb, std::u16string_view path,
                           std::u16string_view version, std::u16string_view referrer,
                           std::u16string_view accept_types, DWORD flags) {
    const auto server = find<Connection>(connection);
    if (!server) {
        return {};
    }
    auto url = compose_url((flags & INTERNET_FLAG_SECURE) != 0, server->host, server->port, path);
    if (!url) {
        return fail(ERROR_INTERNET_INVALID_URL, HINTERNET{});
    }
    auto request = std::make_shared<Request>();
    request->abort = server->root->abort;
    request->url = std::move(*url);
    RequestHead& head = request->head;
    // The chain stops at the first refusal, and the half-filled request is dropped without ever
    // getting a handle. An empty verb leaves the `GET` that `RequestHead` starts with.
    const bool valid = version == u"HTTP/1.0" && (verb.empty() || head.set_verb(to_utf8(verb))) &&
                       head.set_header("User-Agent", server->root->user_agent) &&
                       head.set_header("Referer", to_utf8(referrer)) &&
                       head.set_header("Accept", to_utf8(accept_types));
    return valid ? add(std::move(request)) : fail(ERROR_INVALID_PARAMETER, HINTERNET{});
}

bool HttpAddRequestHeadersW(HINTERNET request, std::u16string_view headers, DWORD flags) {
    const auto found = find_request(request, false);
    if (!found) {
        return false;
    }
    // Only both flags together are accepted, because `set_headers` adds and replaces in one.
    const bool added = flags == (HTTP_ADDREQ_FLAG_ADD | HTTP_ADDREQ_FLAG_REPLACE) &&
                       found->head.set_headers(to_utf8(headers));
    return added || fail(ERROR_INVALID_PARAMETER, false);
}

bool HttpSendRequestW(HINTERNET request, const void* body, DWORD length) {
    const auto found = find_request(request, false);
    if (!found) {
        return false;
    }
    const std::string_view bytes(static_cast<const char*>(body), length);
    // The request counts as sent from here on, even if the wait fails. The transfer copies the
    // body, so the caller's buffer is needed only during this call.
    return succeeded(
        found->transfer.emplace(found->url, found->head, bytes, found->abort).await_headers());
}

bool HttpQueryInfoW(HINTERNET request, DWORD level, void* buffer, DWORD& size) {
    if (level != HTTP_QUERY_RAW_HEADERS) {
        return fail(ERROR_INVALID_PARAMETER, false);
    }
    const auto found = find_request(request, true);
    if (!found || !succeeded(found->transfer->await_headers())) {
        return false;
    }
    const std::string& lines = found->transfer->header_lines();
    // The extra unit is for the zero that ends the whole list, after the one that ends each line.
    std::u16string wide(lines.size() + 1, u'\0');
    MultiByteToWideChar(CP_ACP, lines, wide);
    // `size` receives the bytes needed, while `room` keeps what the caller offered. Header lines
    // of 10 bytes need (10 + 1) * 2 = 22; with a null buffer or less room the call fails and
    // leaves 22 in `size` for the next try.
    const DWORD room = std::exchange(size, static_cast<DWORD>(wide.size() * sizeof(char16_t)));
    if (buffer == nullptr || room < size) {
        return fail(ERROR_INSUFFICIENT_BUFFER, false);
    }
    std::memcpy(buffer, wide.data(), size);
    return true;
}

bool InternetQueryDataAvailable(HINTERNET request, DWORD& available) {
    const auto found = find_request(request, true);
    // Success with nothing available means that the whole body has been taken.
    const bool ready = found && succeeded(found->transfer->await_body());
    available = ready ? static_cast<DWORD>(found->transfer->available()) : 0;
    return ready;
}

bool InternetReadFile(HINTERNET request, void* buffer, DWORD count, DWORD& read) {
    const auto found = find_request(request, true);
    const bool ready = found && succeeded(found->transfer->await_body());
    // May give fewer bytes than asked for, as `take` moves only what has arrived. The caller reads
    // on until it gets zero.
    read =
        ready ? static_cast<DWORD>(found->transfer->take({static_cast<char*>(buffer), count})) : 0;
    return ready;
}
