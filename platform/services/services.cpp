/*
 * Keeps a plain pointer to the live object, set by the constructor and cleared by the destructor,
 * and creates the shared address book.
 */
#include "platform/services/services.h"

#include "platform/services/contacts/address_book.h"

namespace platform {
namespace {

Services* running = nullptr;

}  // namespace

Services::Services(const std::filesystem::path& contacts)
    : address_book_(std::make_shared<AddressBook>(contacts)) {
    running = this;
}

Services::~Services() { running = nullptr; }

Services* Services::instance() { return running; }

}  // namespace platform
