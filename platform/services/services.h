#pragma once

#include <filesystem>
#include <memory>

namespace platform {

class AddressBook;
class Opener;

/// What the device borrows from the desktop: the address book, the telephone and the browser.
/// One at a time, built after the shell. UI thread only.
class Services {
public:
    /// `contacts` is a folder of vCard files or one such file; it need not exist yet.
    explicit Services(const std::filesystem::path& contacts);
    ~Services();

    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Null while no device runs.
    static Services* instance();

    /// Shared, so that a contact object may outlive the device.
    const std::shared_ptr<AddressBook>& address_book() const { return address_book_; }
    Opener& opener() const { return *opener_; }

private:
    std::shared_ptr<AddressBook> address_book_;
    std::unique_ptr<Opener> opener_;
};

}  // namespace platform
