#pragma once

#include "platform/api/com.h"

namespace platform {

/// Hands out a new, empty `IXMLDOMDocument`.
HRESULT create_xml_document(IUnknown** document);

}  // namespace platform
