#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/kernel/file_stamp.h"
#include "platform/services/vcard/cards.h"

namespace platform {

/// A vCard file as it is at this moment, and the way to change it. A missing file is an empty one.
///
/// The changes are atomic, and fail with `std::errc::device_or_resource_busy` if another program
/// has written the file since, and with `std::errc::bad_message` if it is too damaged to be written
/// without loss. None of them alters the snapshot.
class FileSnapshot {
public:
    explicit FileSnapshot(const std::string& path) : FileSnapshot(path, stamp_of(path.c_str())) {}
    /// For a caller that has just taken the file's stamp.
    FileSnapshot(std::string path, const FileStamp& stamp);
    FileSnapshot(const FileSnapshot&) = delete;
    FileSnapshot& operator=(const FileSnapshot&) = delete;

    /// Why the file could not be read.
    std::error_code error() const { return error_; }
    const FileStamp& stamp() const { return stamp_; }

    /// The file's bytes; as UTF-8 if it is in UTF-16.
    std::string_view text() const { return text_; }
    const vcard::FileLayout& layout() const { return layout_; }
    /// Whether there is more than blanks outside the cards.
    bool has_other_text() const;

    [[nodiscard]] std::error_code replace(std::size_t index, std::string_view card) const;
    [[nodiscard]] std::error_code append(std::string_view card) const;
    [[nodiscard]] std::error_code delete_file() const;

private:
    std::error_code read();
    std::error_code write(std::string text) const;
    std::error_code check_unchanged() const;

    std::string path_;
    FileStamp stamp_;
    std::string text_;
    std::string_view wide_charset_;
    bool is_salvaged_ = false;
    std::error_code error_;
    vcard::FileLayout layout_;
};

}  // namespace platform
