/*
 * Grants a handle for the internet destination and refuses any other, at once and whatever the
 * timeout, and takes the handle back on release.
 */
#include "platform/api/internet.h"
#include "platform/kernel/kernel_object.h"

using namespace platform;

namespace {

struct DataConnection final : KernelObject {};

}  // namespace

HRESULT ConnMgrEstablishConnectionSync(const CONNMGR_CONNECTIONINFO& wanted, HANDLE& connection,
                                       DWORD /*timeout_milliseconds*/) {
    // The destination counts only if the flag says that it was filled in.
    const bool granted = (wanted.dwParams & CONNMGR_PARAM_GUIDDESTNET) != 0 &&
                         wanted.guidDestNet == IID_DestNetInternet;
    connection = granted ? open_object<DataConnection>() : HANDLE{};
    return granted ? S_OK : E_FAIL;
}

HRESULT ConnMgrReleaseConnection(HANDLE connection, LONG /*cache_seconds*/) {
    return close_object<DataConnection>(connection) ? S_OK : E_INVALIDARG;
}
