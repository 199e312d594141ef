#pragma once

#include <filesystem>
#include <memory>

namespace platform {

class AddressBook;

/// Lends the device the person's address book for as long as it lives. One at a time, built after
/// the shell. UI thread only.
class Services {
public:
    /// `contacts` is a folder of vCard files or one such file; it need not exist yet, and is not
    /// read until the program asks.
    explicit Services(const std::filesystem::path& contacts);
    ~Services();

    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Null while no device runs.
    static Services* instance();

    /// Shared, so that a contact object may outlive the device.
    const std::shared_ptr<AddressBook>& address_book() const { return address_book_; }

private:
    std::shared_ptr<AddressBook> address_book_;
};

}  // namespace platform
