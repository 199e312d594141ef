/*
 * Holds a connection manager request for the life of the object. The constructor waits up to
 * thirty seconds for a route to the internet, proxies included, and the destructor gives it back.
 */
#include "foundation/network/data_connection.h"

#include "foundation/os/log.h"
#include "platform/api/internet.h"

namespace network {
namespace {

constexpr DWORD timeout_milliseconds = 30'000;
// How long the manager may keep the released connection up, so that a request soon after can reuse
// it.
constexpr LONG cache_seconds = 10;

}  // namespace

DataConnection::DataConnection() {
    const CONNMGR_CONNECTIONINFO internet{
        .dwParams = CONNMGR_PARAM_GUIDDESTNET,
        .dwFlags = CONNMGR_FLAG_PROXY_HTTP | CONNMGR_FLAG_PROXY_WAP | CONNMGR_FLAG_PROXY_SOCKS4 |
                   CONNMGR_FLAG_PROXY_SOCKS5,
        .dwPriority = CONNMGR_PRIORITY_USERINTERACTIVE,
        .guidDestNet = IID_DestNetInternet};
    if (FAILED(ConnMgrEstablishConnectionSync(internet, connection_, timeout_milliseconds))) {
        os::log() << "ConnMgrEstablishConnectionSync failed\n";
    }
}

DataConnection::~DataConnection() {
    if (FAILED(ConnMgrReleaseConnection(connection_, cache_seconds))) {
        os::log() << "ConnMgrReleaseConnection failed\n";
    }
}

}  // namespace network
