#pragma once

#include "platform/api/com.h"

namespace platform {

/// Hands out a new `IPOutlookApp`. Its `Logon` fails while no device runs.
HRESULT create_contacts_application(IUnknown** application);

}  // namespace platform
