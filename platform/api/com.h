#pragma once

#include <string_view>

#include "platform/api/types.h"

/// Every interface names itself in `iid`. An object lives while it has references; an interface
/// that a call hands out carries one, which the caller releases.
class IUnknown {
public:
    static constexpr GUID iid{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    virtual HRESULT QueryInterface(const GUID& interface_id, void** object) = 0;
    virtual DWORD AddRef() = 0;
    virtual DWORD Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

constexpr DWORD COINIT_MULTITHREADED = 0;

/// For the calling thread, in pairs. Both work without a running device.
HRESULT CoInitializeEx(DWORD model);
void CoUninitialize();

constexpr DWORD CLSCTX_INPROC_SERVER = 0x01;
constexpr DWORD CLSCTX_ALL = 0x17;

HRESULT CoCreateInstance(const GUID& class_id, IUnknown* outer, DWORD context,
                         const GUID& interface_id, void** object);

/// A string that a call hands out and the caller frees. Null is the empty string.
using BSTR = char16_t*;

BSTR SysAllocStringLen(std::u16string_view text);
UINT SysStringLen(BSTR text);
bool SysFreeString(BSTR text);
