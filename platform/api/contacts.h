#pragma once

#include "platform/api/com.h"

// The device's contact store. UI thread only.

/// An object id means the same contact for the whole run, and is never given out twice.
using CEOID = LONG;

/// The object id of an item that has not been saved.
constexpr CEOID OID_UNSAVED = -1;

/// A text that the contact lacks is handed out as null.
class IContact : public IUnknown {
public:
    static constexpr GUID iid{
        0x7F804E40, 0x2010, 0x11D2, {0x8F, 0x18, 0, 0, 0xF8, 0x7A, 0x43, 0x35}};

    virtual HRESULT get_Oid(CEOID* oid) = 0;
    virtual HRESULT get_FirstName(BSTR* text) = 0;
    virtual HRESULT get_LastName(BSTR* text) = 0;
    virtual HRESULT get_CompanyName(BSTR* text) = 0;
    virtual HRESULT get_BusinessTelephoneNumber(BSTR* text) = 0;
    virtual HRESULT get_HomeTelephoneNumber(BSTR* text) = 0;
    virtual HRESULT get_MobileTelephoneNumber(BSTR* text) = 0;

    /// Shows the contact screen, where the person may dial, edit, save and delete, and returns
    /// when they leave it.
    virtual HRESULT Display() = 0;
};

class IPOutlookItemCollection : public IUnknown {
public:
    static constexpr GUID iid{
        0xF06748C0, 0x21A5, 0x11D2, {0x8F, 0x18, 0, 0, 0xF8, 0x7A, 0x43, 0x35}};

    virtual HRESULT get_Count(int* count) = 0;
    /// `index` counts from 1.
    virtual HRESULT Item(int index, IContact** item) = 0;
};

class IFolder : public IUnknown {
public:
    static constexpr GUID iid{
        0x05058F20, 0x20BE, 0x11D2, {0x8F, 0x18, 0, 0, 0xF8, 0x7A, 0x43, 0x35}};

    /// The items that the folder holds at this moment.
    virtual HRESULT get_Items(IPOutlookItemCollection** items) = 0;
};

constexpr int olFolderContacts = 10;
constexpr int olContactItem = 2;

/// Everything fails unless it comes between `Logon` and `Logoff`.
class IPOutlookApp : public IUnknown {
public:
    static constexpr GUID iid{
        0x05058F22, 0x20BE, 0x11D2, {0x8F, 0x18, 0, 0, 0xF8, 0x7A, 0x43, 0x35}};

    virtual HRESULT Logon(HWND owner) = 0;
    virtual HRESULT Logoff() = 0;

    virtual HRESULT GetDefaultFolder(int folder_type, IFolder** folder) = 0;
    /// An item that enters the store only when the person saves it in `IContact::Display`.
    virtual HRESULT CreateItem(int item_type, IContact** item) = 0;
    /// Fails when the contact no longer exists.
    virtual HRESULT GetItemFromOid(CEOID oid, IContact** item) = 0;
};

constexpr GUID CLSID_Application{
    0x05058F23, 0x20BE, 0x11D2, {0x8F, 0x18, 0, 0, 0xF8, 0x7A, 0x43, 0x35}};

constexpr DWORD CCF_CHOOSEPROPERTYONLY = 0x04;
constexpr DWORD CCF_NOUIONSINGLEORNOMATCH = 0x80;

using CEPROPID = DWORD;
constexpr CEPROPID PIMPR_ALL_PHONE = 0x1804001F;

struct CHOOSECONTACT {
    DWORD cbSize = sizeof(CHOOSECONTACT);
    HWND hwndOwner{};
    DWORD dwFlags = 0;
    int cRequiredProperties = 0;
    const CEPROPID* rgpropidRequiredProperties = nullptr;
    CEOID oidContactID = 0;
};

/// "ChooseContact" of "pimstore.dll". This device's chooser shows nothing and succeeds.
using ChooseContactProc = HRESULT (*)(CHOOSECONTACT* request);
