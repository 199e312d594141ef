/*
 * Keeps the cards of a folder or a single file in memory, under object ids that survive rereading,
 * and writes changes back to disk. Reading goes from a file's stamp to a snapshot, whose cards are
 * matched with those known before and entered in a table from id to file and index. Editing and
 * removing share one routine, which rereads the file, refuses a card that has gone or changed,
 * writes, and only then alters memory. The table only grows, so an id is not given out a second
 * time.
 */
#include "platform/services/contacts/address_book.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <utility>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/glib_text.h"
#include "platform/kernel/heap.h"
#include "platform/services/contacts/file_snapshot.h"
#include "platform/services/contacts/vcard_files.h"
#include "platform/services/vcard/editor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Status = WriteResult::Status;

/// What plain cards come to, here and in the program that lists them.
constexpr std::size_t memory_per_file_byte = 7;

std::string with_changes(std::string card, std::span<const FieldChange> changes) {
    for (const FieldChange& change : changes) {
        // Each edit starts from the text the one before returned, so several changes reach the
        // file in a single write.
        card = vcard::edit_card(card, change.field, change.text);
    }
    return card;
}

/// Where saves write their drafts: beside each file, links followed, and into the root or beside
/// the others for a new card.
std::set<fs::path> draft_folders(const fs::path& book, bool is_one_file,
                                 const std::vector<std::string>& files,
                                 const std::vector<std::string>& links) {
    if (is_one_file) {
        return {draft_folder_of(book)};
    }
    std::set<fs::path> folders{book};
    for (const std::string& file : files) {
        folders.insert(fs::path(file).parent_path());
    }
    for (const std::string& link : links) {
        folders.insert(draft_folder_of(link));
    }
    return folders;
}

}  // namespace

std::vector<CEOID> AddressBook::list() {
    std::vector<std::string> links;
    std::vector<std::string> names = file_names(has_listed_ ? nullptr : &links);
    // The flag is set as it is tested, so drafts are swept once per address book; later listings
    // do not ask for the links either.
    if (!std::exchange(has_listed_, true)) {
        for (const fs::path& folder : draft_folders(path_, is_one_file(), names, links)) {
            remove_abandoned_drafts(folder);
        }
    }
    std::vector<CEOID> oids;
    for (std::string& name : names) {
        // Entries of files that have vanished stay in `files_`, but only names found on disk just
        // now are listed.
        File& file = file_named(std::move(name));
        refresh(file);
        for (const Card& card : file.second.cards) {
            oids.push_back(card.oid);
        }
    }
    return oids;
}

// Ids count from 1 and the table from 0, so id 3 is at `places_[2]`. The place of a removed card
// goes stale, which is why index and id are both checked: if ids 1, 2 and 3 share a file and 2 is
// removed, its place still says index 1, where id 3 now is, and the answer is null.
const Card* AddressBook::find(CEOID oid) const {
    if (oid < 1 || oid > std::ssize(places_)) {
        return nullptr;
    }
    const Place& place = places_[oid - 1];
    const std::vector<Card>& cards = place.file->second.cards;
    return place.index < cards.size() && cards[place.index].oid == oid ? &cards[place.index]
                                                                       : nullptr;
}

const Card* AddressBook::look_up(CEOID oid) {
    if (find(oid) != nullptr) {
        refresh(*places_[oid - 1].file);
    }
    // The refresh may have replaced the vector of cards or dropped this card, so the pointer found
    // before it cannot be used.
    return find(oid);
}

/// Reads the card's file again, whatever its stamp says, and calls `write` with that snapshot, the
/// file's cards and the card's index if the card is still the one that was seen.
WriteResult AddressBook::write_card(CEOID oid, std::size_t fingerprint, auto write) {
    if (find(oid) == nullptr) {
        return {Status::CardGone};
    }
    File& file = *places_[oid - 1].file;
    const FileSnapshot snapshot(file.first);
    if (snapshot.error()) {
        return {Status::Failed, snapshot.error()};
    }
    // From here the file's cards and the snapshot's layout have the same order and length, so one
    // index serves for both in `write`.
    take_in(file, snapshot);
    if (const Card* const card = find(oid); card == nullptr || card->fingerprint != fingerprint) {
        return {card == nullptr ? Status::CardGone : Status::CardChanged};
    }
    if (const std::error_code error = write(snapshot, file.second.cards, places_[oid - 1].index)) {
        return {Status::Failed, error};
    }
    // After a removal the later cards have moved down by one, and their places must follow.
    place_cards(file);
    return {.oid = oid};
}

WriteResult AddressBook::edit(CEOID oid, std::size_t fingerprint,
                              std::span<const FieldChange> changes) {
    const auto write = [&](const FileSnapshot& file, std::vector<Card>& cards, std::size_t index) {
        const std::string_view old = file.layout().cards[index];
        const std::string edited = with_changes(std::string(old), changes);
        // An edit that leaves the bytes as they were succeeds without touching the disk.
        const std::error_code error =
            edited == old ? std::error_code() : file.replace(index, edited);
        if (!error) {
            cards[index] = read_card(edited, oid);
        }
        return error;
    };
    return write_card(oid, fingerprint, write);
}

WriteResult AddressBook::remove(CEOID oid, std::size_t fingerprint) {
    const auto write = [&](const FileSnapshot& file, std::vector<Card>& cards, std::size_t index) {
        // The file goes with its last card only in a folder, and only if nothing but blanks
        // surrounds the card. Otherwise just the card is cut out.
        const bool takes_file = cards.size() == 1 && !is_one_file() && !file.has_other_text();
        const std::error_code error = takes_file ? file.delete_file() : file.replace(index, "");
        if (!error) {
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return error;
    };
    return write_card(oid, fingerprint, write);
}

WriteResult AddressBook::create(std::span<const FieldChange> fields) {
    const std::string uid = GlibText(g_uuid_string_random()).get();
    const std::string card = with_changes(vcard::empty_card(uid), fields);
    const fs::path path =
        is_one_file() ? path_ : folder_for_new_card(path_, file_names()) / (uid + ".vcf");

    std::error_code error;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
    }
    // A file that does not exist yet gives an empty snapshot, so a new file and a longer one are
    // written the same way.
    const FileSnapshot snapshot(path);
    if (error = error ? error : snapshot.append(card); error) {
        return {Status::Failed, error};
    }

    File& file = file_named(path);
    // Takes in what the file held before the append, so that the new card comes last here as it
    // does on disk.
    take_in(file, snapshot);
    // This stamp is older than the append. Without one, the next refresh is bound to read the file
    // again.
    file.second.stamp.reset();
    file.second.cards.push_back(read_card(card));
    place_cards(file);
    return {.oid = file.second.cards.back().oid};
}

bool AddressBook::is_one_file() const {
    std::error_code ignored;
    const fs::file_status status = fs::status(path_, ignored);
    // What is on disk decides; the name counts only while nothing is there.
    return fs::exists(status) ? !fs::is_directory(status) : is_vcard_name(path_.native());
}

std::vector<std::string> AddressBook::file_names(std::vector<std::string>* links) {
    if (is_one_file()) {
        return {path_.native()};
    }
    const auto report = [this](const std::string& folder, std::error_code why) {
        warn(folder, "cannot be read: " + why.message());
    };
    return list_vcard_files(path_, report, links);
}

AddressBook::File& AddressBook::file_named(std::string name) {
    return *files_.try_emplace(files_.end(), std::move(name));
}

void AddressBook::refresh(File& file) {
    // Taken before the read, so a change made during it leaves an old stamp behind and the next
    // refresh reads again.
    const FileStamp stamp = stamp_of(file.first.c_str());
    if (file.second.stamp == stamp) {
        return;
    }
    // Without a stamp the whole file is about to be parsed: 1,000 bytes announce a growth of
    // 7,000.
    if (!file.second.stamp) {
        expect_heap_growth(static_cast<std::size_t>(stamp.size) * memory_per_file_byte);
    }
    const FileSnapshot snapshot(file.first, stamp);
    if (snapshot.error()) {
        // Its cards stay as they were last read: they have not been deleted.
        warn(file.first, "cannot be read: " + snapshot.error().message());
    } else {
        take_in(file, snapshot);
    }
}

void AddressBook::take_in(File& file, const FileSnapshot& snapshot) {
    if (!file.second.stamp) {
        warn_of_damage(file.first, snapshot);
    }
    file.second = {snapshot.stamp(),
                   follow_cards(std::move(file.second.cards), snapshot.layout().cards)};
    place_cards(file);
}

/// Notes where each card of the file is, and gives the new ones their object ids.
void AddressBook::place_cards(File& file) {
    std::vector<Card>& cards = file.second.cards;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // The table grows first and its new size is the id: after four places the next card gets
        // id 5 and `places_[4]`.
        if (cards[index].oid == 0) {
            places_.emplace_back();
            cards[index].oid = static_cast<CEOID>(places_.size());
        }
        places_[cards[index].oid - 1] = {&file, index};
    }
}

void AddressBook::warn_of_damage(const std::string& name, const FileSnapshot& snapshot) {
    const vcard::FileLayout& layout = snapshot.layout();
    if (layout.cards.empty() && layout.broken.empty() && snapshot.has_other_text()) {
        warn(name, "holds no vCard");
    }
    std::ptrdiff_t line = 1;
    std::size_t counted = 0;
    // Counting resumes at the previous offset, which needs the offsets in ascending order. With
    // two line breaks before the first and one more before the second, the lines are 3 and 4.
    for (const std::size_t offset : layout.broken) {
        line += std::ranges::count(snapshot.text().substr(counted, offset - counted), '\n');
        counted = offset;
        warn(name + ':' + std::to_string(line), "incomplete vCard skipped");
    }
}

void AddressBook::warn(const std::string& where, const std::string& what) {
    if (const auto [line, is_new] = warnings_.insert("dexaro: " + where + ": " + what + '\n');
        is_new) {
        std::cerr << *line;
    }
}

}  // namespace platform
