#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/api/system.h"

// Link `platform_internet` for these. They work without a running device. Any thread may call, but
// only one at a time on a request. A failure gives false or null and sets the last error.

constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_INTERNET_INVALID_URL = 12005;
constexpr DWORD ERROR_INTERNET_NAME_NOT_RESOLVED = 12007;
constexpr DWORD ERROR_INTERNET_OPERATION_CANCELLED = 12017;
constexpr DWORD ERROR_INTERNET_INCORRECT_HANDLE_STATE = 12019;
constexpr DWORD ERROR_INTERNET_CANNOT_CONNECT = 12029;
constexpr DWORD ERROR_INTERNET_CONNECTION_ABORTED = 12030;
constexpr DWORD ERROR_INTERNET_INVALID_CA = 12045;

enum class HINTERNET : std::uintptr_t {};

/// Closing a root handle makes every call on its requests fail, one that is blocked at once. Their
/// handles are still to be closed.
bool InternetCloseHandle(HINTERNET handle);
using UniqueInternetHandle = UniqueHandle<HINTERNET, InternetCloseHandle>;

constexpr DWORD INTERNET_OPEN_TYPE_DIRECT = 1;

/// Gives a root handle. No proxy is used.
HINTERNET InternetOpenW(std::u16string_view user_agent, DWORD access_type);

/// Drops the blanks around the address and percent-encodes the ASCII characters that may not stand
/// in one. The result is zero-terminated and at most three times as long.
bool InternetCanonicalizeUrlW(std::u16string_view url, std::span<char16_t> canonical);

using INTERNET_PORT = WORD;

enum INTERNET_SCHEME { INTERNET_SCHEME_UNKNOWN, INTERNET_SCHEME_HTTP, INTERNET_SCHEME_HTTPS };

struct URL_COMPONENTS {
    INTERNET_SCHEME nScheme = INTERNET_SCHEME_UNKNOWN;
    std::u16string lpszHostName;
    /// The scheme's own if the address names none.
    INTERNET_PORT nPort = 0;
    /// With the query, without the fragment.
    std::u16string lpszUrlPath;
};

/// Decodes the path's escapes, but none that would change its meaning: those of delimiters, of
/// control characters and of bytes beyond ASCII stay.
constexpr DWORD ICU_DECODE = 0x10000000;
bool InternetCrackUrlW(std::u16string_view url, DWORD flags, URL_COMPONENTS& components);

constexpr DWORD INTERNET_SERVICE_HTTP = 3;

/// Only names the server: nothing is connected before a request is sent.
HINTERNET InternetConnectW(HINTERNET root, std::u16string_view host, INTERNET_PORT port,
                           DWORD service);

/// Uses TLS, and checks the server's certificate and name.
constexpr DWORD INTERNET_FLAG_SECURE = 0x00800000;

/// An empty verb is "GET", the version must be "HTTP/1.0", and an empty referrer is not sent.
/// Whatever the path holds, it goes out encoded as one word of the request line.
HINTERNET HttpOpenRequestW(HINTERNET connection, std::u16string_view verb, std::u16string_view path,
                           std::u16string_view version, std::u16string_view referrer,
                           std::u16string_view accept_types, DWORD flags);

constexpr DWORD HTTP_ADDREQ_FLAG_ADD = 0x20000000;
constexpr DWORD HTTP_ADDREQ_FLAG_REPLACE = 0x80000000;

/// Takes lines of "Name: value", all or none, and needs both flags: a line replaces the header of
/// its name, or removes it if the value is empty.
bool HttpAddRequestHeadersW(HINTERNET request, std::u16string_view headers, DWORD flags);

/// Once for each request. Blocks until the response's headers are in. Follows redirections, but
/// never from TLS to the clear.
bool HttpSendRequestW(HINTERNET request, const void* body, DWORD length);

/// The status line and the header lines, each ended by a zero, and one more zero.
constexpr DWORD HTTP_QUERY_RAW_HEADERS = 21;

/// `size` is the buffer's size in bytes going in and the answer's coming out, also with
/// `ERROR_INSUFFICIENT_BUFFER`.
bool HttpQueryInfoW(HINTERNET request, DWORD level, void* buffer, DWORD& size);

/// Both block until some of the body is there, and give 0 at its end. They fail in place of that
/// end if the body stops short of its announced length.
bool InternetQueryDataAvailable(HINTERNET request, DWORD& available);
bool InternetReadFile(HINTERNET request, void* buffer, DWORD count, DWORD& read);

constexpr DWORD CONNMGR_PARAM_GUIDDESTNET = 1;
constexpr DWORD CONNMGR_FLAG_PROXY_HTTP = 1;
constexpr DWORD CONNMGR_FLAG_PROXY_WAP = 2;
constexpr DWORD CONNMGR_FLAG_PROXY_SOCKS4 = 4;
constexpr DWORD CONNMGR_FLAG_PROXY_SOCKS5 = 8;
constexpr DWORD CONNMGR_PRIORITY_USERINTERACTIVE = 0x8000;

constexpr GUID IID_DestNetInternet{
    0x436EF144, 0xB4FB, 0x4863, {0xA0, 0x41, 0x8F, 0x90, 0x5A, 0x62, 0xC5, 0x72}};

struct CONNMGR_CONNECTIONINFO {
    DWORD cbSize = sizeof(CONNMGR_CONNECTIONINFO);
    DWORD dwParams = 0;
    DWORD dwFlags = 0;
    DWORD dwPriority = 0;
    GUID guidDestNet;
};

/// The desktop looks after its own network, so the internet is granted at once and nothing else is.
HRESULT ConnMgrEstablishConnectionSync(const CONNMGR_CONNECTIONINFO& wanted, HANDLE& connection,
                                       DWORD timeout_milliseconds);
HRESULT ConnMgrReleaseConnection(HANDLE connection, LONG cache_seconds);
