/*
 * Reads contacts through the Pocket Outlook COM interfaces and opens the device's contact and
 * telephone screens. The functions that need a session log on for their own duration and copy what
 * they read into plain records, so no interface pointer outlives a call. An object id links the
 * calls: creating a contact yields the id of the saved item, and that id is then read like any
 * other. The chooser and telephone entries are looked up by name in libraries loaded for each
 * call.
 */
#include "app/contacts/contact_store.h"

#include <algorithm>
#include <iterator>

#include "app/contacts/contact_item.h"
#include "foundation/kerno/characters.h"
#include "foundation/kerno/nocopy.h"
#include "foundation/os/com_ptr.h"
#include "foundation/os/com_string.h"
#include "foundation/os/log.h"
#include "platform/api/libraries.h"
#include "platform/api/phone.h"

namespace ContactStore {
namespace {

constexpr int chooser_calls = 10;

/// The store's application object, logged on for as long as this lives.
class OpenStore : kerno::Nocopy {
public:
    OpenStore() {
        application_.create_instance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER);
        // The logon is tried only on an object that was really created; users test the result
        // before they touch the application.
        is_open_ = application_.is_valid() && application_->Logon(HWND{}) == S_OK;
    }
    ~OpenStore() {
        if (application_.is_valid()) {
            application_->Logoff();
        }
    }

    explicit operator bool() const { return is_open_; }
    IPOutlookApp& operator*() const { return *application_.get(); }
    IPOutlookApp* operator->() const { return application_.get(); }

private:
    os::ComPtr<IPOutlookApp> application_;
    bool is_open_ = false;
};

using TextProperty = HRESULT (IContact::*)(BSTR*);

// A failed call or a missing string leaves the field as it was, so the caller's record should
// start out empty.
void read_text(IContact& item, TextProperty property, std::u16string& field) {
    os::ComString text;
    if ((item.*property)(text.put()) == S_OK && text.is_valid()) {
        field = text.view();
    }
}

void append_digits(IContact& item, TextProperty property, std::u16string& field) {
    os::ComString text;
    if ((item.*property)(text.put()) == S_OK) {
        // "+49 (30) 12-3" adds "4930123". Digits go behind what the field already holds, so
        // reading twice into one record would double the number.
        std::ranges::copy_if(text.view(), std::back_inserter(field), kerno::is_digit);
    }
}

bool display(IContact& item, HWND owner, std::int32_t oid) {
    for (int call = 0; call < chooser_calls; ++call) {
        choose_contact(owner, oid);
    }
    return SUCCEEDED(item.Display());
}

/// The object id under which the person saved the new contact, if they did.
std::int32_t display_new_item() {
    // This stays the result when the store does not open or the item cannot be created.
    CEOID oid = OID_UNSAVED;
    // Declared before the item, so that the item is released before the store logs off.
    const OpenStore store;
    os::ComPtr<IContact> item;
    if (store && SUCCEEDED(store->CreateItem(olContactItem, item.put()))) {
        item->get_Oid(&oid);
        display(*item.get(), HWND{}, oid);
        // Asked again because saving on the screen gives the item its real id; the earlier value
        // only serves the chooser.
        item->get_Oid(&oid);
    }
    return oid;
}

/// Null when the library or the entry is missing.
template <class Procedure>
Procedure find_entry(const UniqueLibrary& library, std::u16string_view name) {
    return reinterpret_cast<Procedure>(GetProcAddressW(library.get(), name));
}

}  // namespace

template <std::derived_from<ContactRecord> Record>
void read_all(std::vector<Record>& records) {
    // Cleared before anything can fail, so each early return leaves an empty list, and the later
    // resize creates nothing but fresh records.
    records.clear();
    const OpenStore store;
    os::ComPtr<IFolder> folder;
    if (!store || store->GetDefaultFolder(olFolderContacts, folder.put()) != S_OK ||
        !folder.is_valid()) {
        return;
    }
    os::ComPtr<IPOutlookItemCollection> items;
    int count = 0;
    if (folder->get_Items(items.put()) != S_OK || !items.is_valid() ||
        items->get_Count(&count) != S_OK) {
        return;
    }

    records.resize(count);
    for (int index = 0; index < count; ++index) {
        // The collection counts from 1: index 0 asks for item 1. A failed item keeps its place
        // with object id 0, so three contacts with an unreadable second one still give three
        // records.
        if (os::ComPtr<IContact> item; items->Item(index + 1, item.put()) == S_OK) {
            read_item(records[index], item.get());
        }
    }
}

// The template's body is visible only here, so another record type needs an instantiation of its
// own beside these.
template void read_all(std::vector<ContactRecord>& records);
template void read_all(std::vector<ContactItem>& records);

bool read_item(ContactRecord& record, IContact* item) {
    CEOID oid = 0;
    // The id is checked before any field is written, so a refused item leaves the record
    // untouched.
    if (item == nullptr || item->get_Oid(&oid) != S_OK || oid == 0) {
        return false;
    }
    record.oid = oid;
    read_text(*item, &IContact::get_FirstName, record.first_name);
    read_text(*item, &IContact::get_LastName, record.last_name);
    read_text(*item, &IContact::get_CompanyName, record.company);
    append_digits(*item, &IContact::get_BusinessTelephoneNumber, record.phone1);
    append_digits(*item, &IContact::get_HomeTelephoneNumber, record.phone2);
    append_digits(*item, &IContact::get_MobileTelephoneNumber, record.phone3);
    return true;
}

bool read_contact(std::int32_t oid, ContactRecord& record) {
    const OpenStore store;
    os::ComPtr<IContact> item;
    // Each test guards the next: without a session the item is not requested, and without an item
    // nothing is read.
    return store && store->GetItemFromOid(oid, item.put()) == S_OK && read_item(record, item.get());
}

bool show_contact(std::int32_t oid) {
    const OpenStore store;
    return store && display_item(*store, HWND{}, oid);
}

bool display_item(IPOutlookApp& application, HWND owner, std::int32_t oid) {
    os::ComPtr<IContact> item;
    return SUCCEEDED(application.GetItemFromOid(oid, item.put())) &&
           display(*item.get(), owner, oid);
}

// The contact is read back by id in a second session, after the first has logged off.
bool create_contact(ContactRecord& record) { return read_contact(display_new_item(), record); }

void choose_contact(HWND owner, std::int32_t oid) {
    const UniqueLibrary library(LoadLibraryW(u"pimstore.dll"));
    const auto choose = find_entry<ChooseContactProc>(library, u"ChooseContact");
    // The count of 1 belongs to the pointer, which leads to a single property id; a longer list
    // has to change both.
    CHOOSECONTACT request{.hwndOwner = owner,
                          .dwFlags = CCF_CHOOSEPROPERTYONLY | CCF_NOUIONSINGLEORNOMATCH,
                          .cRequiredProperties = 1,
                          .rgpropidRequiredProperties = &PIMPR_ALL_PHONE,
                          .oidContactID = oid};
    if (choose != nullptr && choose(&request) != S_OK) {
        os::log() << u"error ChooseContact executing\n";
    }
}

int make_call(const std::u16string& number) {
    PHONEMAKECALLINFO call{.dwFlags = PMCF_DEFAULT, .pszDestAddress = number.c_str()};
    // Has to stay loaded until the entry has returned, which its place in the function's scope
    // ensures.
    const UniqueLibrary library(LoadLibraryW(u"phone.dll"));
    if (const auto phone = find_entry<PhoneMakeCallProc>(library, u"PhoneMakeCall")) {
        phone(&call);
    }
    return 0;
}

}  // namespace ContactStore
