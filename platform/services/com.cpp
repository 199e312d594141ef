/*
 * Creates COM objects by class and manages strings that carry their length in front.
 * CoCreateInstance finds the class in a table, creates the object and asks it for the wanted
 * interface. SysAllocStringLen, SysStringLen and SysFreeString share one memory layout and must
 * change together.
 */
#include "platform/api/com.h"

#include <cstring>
#include <memory>

#include "platform/api/contacts.h"
#include "platform/api/xml.h"
#include "platform/services/contacts/contacts_application.h"
#include "platform/services/xml/xml_objects.h"

namespace {

struct ComClass {
    GUID id;
    /// Hands out a new object with one reference.
    HRESULT (*create)(IUnknown** object);
};

constexpr ComClass classes[] = {
    {CLSID_DOMDocument, platform::create_xml_document},
    {CLSID_Application, platform::create_contacts_application},
};

/// A string's length is kept in the units before its first character.
constexpr std::size_t length_units = sizeof(UINT) / sizeof(char16_t);

}  // namespace

// No object here is tied to a thread, so there is nothing to set up for one.
HRESULT CoInitializeEx(DWORD model) { return model == COINIT_MULTITHREADED ? S_OK : E_INVALIDARG; }

void CoUninitialize() {}

HRESULT CoCreateInstance(const GUID& class_id, IUnknown* outer, DWORD context,
                         const GUID& interface_id, void** object) {
    if (object == nullptr) {
        return E_INVALIDARG;
    }
    *object = nullptr;
    if (outer != nullptr || (context & CLSCTX_INPROC_SERVER) == 0) {
        return E_INVALIDARG;
    }
    for (const ComClass& known : classes) {
        IUnknown* created = nullptr;
        // A failed creation ends like an unknown class, with E_FAIL.
        if (known.id == class_id && SUCCEEDED(known.create(&created))) {
            const HRESULT result = created->QueryInterface(interface_id, object);
            // Drops the reference from creation. If the query succeeded, the caller's own remains;
            // if not, this destroys the object.
            created->Release();
            return result;
        }
    }
    return E_FAIL;
}

BSTR SysAllocStringLen(std::u16string_view text) {
    // Holds the length, the text and a zero: with a four-byte UINT, "abc" takes 2 + 3 + 1 units.
    // The array starts out zeroed, which supplies the terminator.
    auto block = std::make_unique<char16_t[]>(length_units + text.size() + 1);
    const auto length = static_cast<UINT>(text.size());
    std::memcpy(block.get(), &length, sizeof length);
    text.copy(block.get() + length_units, text.size());
    return block.release() + length_units;
}

UINT SysStringLen(BSTR text) {
    UINT length = 0;
    if (text != nullptr) {
        std::memcpy(&length, text - length_units, sizeof length);
    }
    return length;
}

bool SysFreeString(BSTR text) {
    if (text != nullptr) {
        // The block begins before the text, so only a pointer from SysAllocStringLen may be
        // passed, and only once.
        delete[](text - length_units);
    }
    return true;
}
