/*
 * Reads a vCard file once, as UTF-8, splits it into cards, and writes changed versions of that
 * text back in the file's own charset. Each change builds the whole new text and passes it to
 * `write`, which refuses what could not be read or converted without loss. The stamp from before
 * the read is compared with the file's present one, so that another program's changes are not
 * overwritten.
 */
#include "platform/services/contacts/file_snapshot.h"

#include <utility>

#include <unistd.h>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/charsets.h"
#include "platform/kernel/file_descriptor.h"
#include "platform/services/contacts/vcard_files.h"
#include "platform/services/vcard/ascii.h"
#include "platform/services/vcard/charset.h"

namespace platform {

// The order of the members matters: `read` fills the text, the charset and the salvage flag, so
// these must be declared before `error_`, and `layout_` after it, as it is split from the finished
// text.
FileSnapshot::FileSnapshot(std::string path, const FileStamp& stamp)
    : path_(std::move(path)), stamp_(stamp), error_(read()), layout_(vcard::split_cards(text_)) {}

bool FileSnapshot::has_other_text() const {
    std::size_t start =
        text_.starts_with(vcard::byte_order_mark) ? vcard::byte_order_mark.size() : 0;
    // Looks at the gap before each card and, after the loop, at what follows the last one. A byte
    // order mark at the start does not count as text.
    for (const std::string_view card : layout_.cards) {
        const std::size_t offset = vcard::offset_in(text_, card);
        if (!vcard::trimmed(text().substr(start, offset - start)).empty()) {
            return true;
        }
        start = offset + card.size();
    }
    return !vcard::trimmed(text().substr(start)).empty();
}

std::error_code FileSnapshot::replace(std::size_t index, std::string_view card) const {
    const std::string_view old = layout_.cards[index];
    const std::size_t offset = vcard::offset_in(text_, old);
    std::string changed;
    changed.reserve(text_.size() + card.size());
    changed.append(text_, 0, offset).append(card).append(text_, offset + old.size());
    return write(std::move(changed));
}

std::error_code FileSnapshot::append(std::string_view card) const {
    // A file of some other kind, named by mistake, would be spoilt.
    if (layout_.cards.empty() && has_other_text() && !is_vcard_name(path_)) {
        return std::make_error_code(std::errc::bad_message);
    }
    // The new card must begin on a line of its own, so a last line without an ending gets one.
    const bool ends_line = text_.empty() || vcard::is_line_break(text_.back());
    std::string changed = text_ + (ends_line ? "" : "\r\n") + std::string(card);
    // A file that breaks off where an AGENT's card is due would swallow the new one.
    if (!layout_.broken.empty() &&
        vcard::split_cards(changed).cards.size() == layout_.cards.size()) {
        return std::make_error_code(std::errc::bad_message);
    }
    return write(std::move(changed));
}

std::error_code FileSnapshot::delete_file() const {
    // Deleting a file takes write permission on its folder, not on the file, so a read-only file
    // has to be refused here.
    if (::access(path_.c_str(), W_OK) != 0) {
        return last_system_error();
    }
    const std::error_code error = check_unchanged();
    return error ? error : remove_file(path_);
}

std::error_code FileSnapshot::read() {
    auto bytes = read_whole_file(path_);
    if (!bytes) {
        // A link to nothing may lead to a disk that is not there at the moment.
        const std::error_code error = last_system_error();
        std::error_code ignored;
        const bool is_missing = error == std::errc::no_such_file_or_directory &&
                                !std::filesystem::is_symlink(path_, ignored);
        return is_missing ? std::error_code() : error;
    }
    wide_charset_ = vcard::wide_charset(*bytes);
    if (wide_charset_.empty()) {
        text_ = std::move(*bytes);
    } else if (auto text = convert_charset(*bytes, wide_charset_, utf8_charset)) {
        text_ = std::move(*text);
    } else {
        // The damaged text can still be shown, but the flag makes `write` refuse it, since
        // converting it back would not restore the original bytes.
        text_ = vcard::salvage_wide(*bytes);
        is_salvaged_ = true;
    }
    return {};
}

std::error_code FileSnapshot::write(std::string text) const {
    // The text is empty after a failed read, and writing it would wipe out the cards that are
    // still on disk.
    if (error_) {
        return error_;
    }
    const std::optional<std::string> bytes =
        wide_charset_.empty() ? std::move(text)
                              : convert_charset(text, utf8_charset, wide_charset_);
    if (!bytes || is_salvaged_) {
        return std::make_error_code(std::errc::bad_message);
    }
    return replace_file(path_, *bytes, [this] { return check_unchanged(); });
}

std::error_code FileSnapshot::check_unchanged() const {
    return stamp_of(path_.c_str()) == stamp_
               ? std::error_code()
               : std::make_error_code(std::errc::device_or_resource_busy);
}

}  // namespace platform
