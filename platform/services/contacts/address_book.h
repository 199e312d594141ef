#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "platform/kernel/file_stamp.h"
#include "platform/services/contacts/card.h"

namespace platform {

class FileSnapshot;

struct FieldChange {
    vcard::Field field;
    /// UTF-8.
    std::string text;
};

/// How a write ended. Unless it is `Done`, nothing was written.
struct WriteResult {
    enum class Status { Done, CardChanged, CardGone, Failed };

    Status status = Status::Done;
    /// Why it `Failed`.
    std::error_code error;
    /// The card that is `Done`.
    CEOID oid = 0;
};

/// The person's vCards, in a folder or in one file, which other programs may change at any time.
///
/// Reads nothing until it is asked, and a file again only when that has changed. What it cannot
/// read it names once on standard error.
class AddressBook {
public:
    explicit AddressBook(std::filesystem::path path) : path_(std::move(path)) {}

    /// The cards that are there now, by file name and then in the file's order. The first listing
    /// is the start, and deletes what saves that were cut off left beside the files.
    std::vector<CEOID> list();
    /// The card as last read, or null. Valid until the next call that is not const.
    const Card* find(CEOID oid) const;
    /// The card as it is now, or null. Looks at no file but its own.
    const Card* look_up(CEOID oid);

    /// Both refuse a card that no longer has the `fingerprint` it had when the person saw it.
    WriteResult edit(CEOID oid, std::size_t fingerprint, std::span<const FieldChange> changes);
    WriteResult remove(CEOID oid, std::size_t fingerprint);
    WriteResult create(std::span<const FieldChange> fields);

private:
    struct Contents {
        /// Of the file as it was last read.
        std::optional<FileStamp> stamp;
        std::vector<Card> cards;
    };
    using Files = std::map<std::string, Contents>;
    using File = Files::value_type;

    /// Where a card was last seen.
    struct Place {
        File* file = nullptr;
        std::size_t index = 0;
    };

    bool is_one_file() const;
    /// Those that are links are added to `links` too, where it is given.
    std::vector<std::string> file_names(std::vector<std::string>* links = nullptr);
    File& file_named(std::string name);

    void refresh(File& file);
    void take_in(File& file, const FileSnapshot& snapshot);
    void place_cards(File& file);
    WriteResult write_card(CEOID oid, std::size_t fingerprint, auto write);

    void warn_of_damage(const std::string& name, const FileSnapshot& snapshot);
    void warn(const std::string& where, const std::string& what);

    std::filesystem::path path_;
    /// Never shrinks, so that places stay valid.
    Files files_;
    /// By object id, from 1.
    std::vector<Place> places_;
    std::set<std::string> warnings_;
    bool has_listed_ = false;
};

}  // namespace platform
