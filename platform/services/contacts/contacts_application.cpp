/*
 * Implements the chain of COM objects that leads a program from the application to a folder, its
 * items and a single contact. `Logon` has to come first, as it fetches the address book that the
 * other calls need. Each object handed out holds its own share of the book, so it outlives a
 * `Logoff`.
 */
#include "platform/services/contacts/contacts_application.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/services/contacts/contact_object.h"
#include "platform/services/services.h"

namespace platform {
namespace {

class ItemCollection final : public ComObject<IPOutlookItemCollection> {
public:
    // Lists the book once, so count and indexes hold still while files change. `book_` must be
    // declared before `oids_`, which is filled through it after the parameter has been moved from.
    explicit ItemCollection(std::shared_ptr<AddressBook> book)
        : book_(std::move(book)), oids_(book_->list()) {}

    HRESULT get_Count(int* count) override {
        if (count == nullptr) {
            return E_INVALIDARG;
        }
        *count = static_cast<int>(oids_.size());
        return S_OK;
    }

    // Indexes count from 1: with three items, 1 to 3 are valid and 3 gives `oids_[2]`.
    HRESULT Item(int index, IContact** item) override {
        if (index < 1 || index > std::ssize(oids_)) {
            return E_INVALIDARG;
        }
        return hand_out<ContactObject>(item, book_, oids_[index - 1]);
    }

private:
    std::shared_ptr<AddressBook> book_;
    std::vector<CEOID> oids_;
};

class Folder final : public ComObject<IFolder> {
public:
    explicit Folder(std::shared_ptr<AddressBook> book) : book_(std::move(book)) {}

    HRESULT get_Items(IPOutlookItemCollection** items) override {
        return hand_out<ItemCollection>(items, book_);
    }

private:
    std::shared_ptr<AddressBook> book_;
};

class Application final : public ComObject<IPOutlookApp> {
public:
    HRESULT Logon(HWND /*owner*/) override {
        const Services* const services = Services::instance();
        book_ = services == nullptr ? nullptr : services->address_book();
        return book_ ? S_OK : E_FAIL;
    }

    HRESULT Logoff() override {
        book_ = nullptr;
        return S_OK;
    }

    HRESULT GetDefaultFolder(int folder_type, IFolder** folder) override {
        return book_ && folder_type == olFolderContacts ? hand_out<Folder>(folder, book_) : E_FAIL;
    }

    HRESULT CreateItem(int item_type, IContact** item) override {
        return book_ && item_type == olContactItem
                   ? hand_out<ContactObject>(item, book_, OID_UNSAVED)
                   : E_FAIL;
    }

    HRESULT GetItemFromOid(CEOID oid, IContact** item) override {
        // Looking the card up rereads its file if that has changed, so the id of a card deleted
        // meanwhile fails here.
        return book_ && book_->look_up(oid) != nullptr ? hand_out<ContactObject>(item, book_, oid)
                                                       : E_FAIL;
    }

private:
    /// Null while logged off.
    std::shared_ptr<AddressBook> book_;
};

}  // namespace

HRESULT create_contacts_application(IUnknown** application) {
    return hand_out<Application>(application);
}

}  // namespace platform
