#pragma once

#include "foundation/kerno/nocopy.h"
#include "platform/api/types.h"

namespace network {

/// Asks the connection manager for the internet, for as long as it lives. A refusal is only logged:
/// a request may get through all the same.
class DataConnection : kerno::Nocopy {
public:
    DataConnection();
    ~DataConnection();

private:
    HANDLE connection_{};
};

}  // namespace network
