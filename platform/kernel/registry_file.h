#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/kernel/file_stamp.h"
#include "platform/kernel/registry_text.h"

namespace platform {

/// The registry, kept in step with its file. Any thread.
///
/// Opening a key costs one `stat` while the file is unchanged; reading a value costs no system
/// call.
class RegistryFile {
public:
    explicit RegistryFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// Both take in any outside edit first, and fail if the key is not there afterwards. A key that
    /// cannot be written to the file lives until the file changes.
    bool open_key(std::u16string_view key);
    bool create_key(std::u16string_view key);

    std::optional<RegistryValue> value(std::u16string_view key, std::u16string_view name) const;
    std::vector<std::u16string> sub_keys(std::u16string_view key) const;

    /// False, with nothing changed, if the file cannot be read or replaced.
    bool set_value(std::u16string_view key, std::u16string_view name, const RegistryValue& value);

private:
    void refresh();

    const std::filesystem::path path_;
    mutable std::mutex mutex_;
    RegistryText text_;
    /// The stamp of the file that was read, once it is sure to differ after any further edit.
    std::optional<FileStamp> trusted_stamp_;
    bool readable_ = true;
};

}  // namespace platform
