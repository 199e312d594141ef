#pragma once

#include "foundation/kerno/nocopy.h"
#include "platform/api/com.h"

namespace kerno {

/// COM runs on the calling thread while this lives.
class ComInitializer : Nocopy {
public:
    ComInitializer() { CoInitializeEx(COINIT_MULTITHREADED); }
    ~ComInitializer() { CoUninitialize(); }
};

}  // namespace kerno
