/*
 * Keeps the registry file's text in memory and notices when others edit the file. Opening,
 * creating and setting first call `refresh`, which rereads the file unless its stamp equals
 * `trusted_stamp_`; an empty stamp forces the reread. `value` and `sub_keys` answer from memory
 * alone. Each public method holds `mutex_` throughout, and `refresh` relies on that.
 */
#include "platform/kernel/registry_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/file_descriptor.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// File times move in steps, so a second edit within the same step would leave them as they are.
bool is_step_over(std::chrono::nanoseconds changed) {
    // A time without a fraction suggests a file system that counts whole seconds, so the longer
    // wait applies. A file changed at 5.000 s passes only after 7.000 s.
    const bool whole_seconds = changed % 1s == 0s;
    const auto longest_step = whole_seconds ? 2000ms : 20ms;
    return std::chrono::system_clock::now().time_since_epoch() - changed > longest_step;
}

}  // namespace

bool RegistryFile::open_key(std::u16string_view key) {
    const std::lock_guard lock(mutex_);
    refresh();
    return text_.has_key(key);
}

bool RegistryFile::create_key(std::u16string_view key) {
    const std::lock_guard lock(mutex_);
    refresh();
    if (text_.has_key(key)) {
        return true;
    }
    if (!RegistryText::is_valid_key(key)) {
        return false;
    }
    // Readers create keys all the time. Appending, unlike replacing, cannot undo an edit that
    // somebody is saving at this moment.
    const std::string group = text_.new_group(key);
    if (readable_) {
        const FileDescriptor file(::open(
            path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, DEFFILEMODE));
        if (file && !write_all(file, group)) {
            // Part of the group may have reached the file, so the next refresh must read it again.
            trusted_stamp_.reset();
        }
    }
    // Done even if nothing could be written: the key then exists in memory until the file is next
    // reread.
    text_ = RegistryText(text_.bytes() + group);
    return true;
}

std::optional<RegistryValue> RegistryFile::value(std::u16string_view key,
                                                 std::u16string_view name) const {
    const std::lock_guard lock(mutex_);
    return text_.value(key, name);
}

std::vector<std::u16string> RegistryFile::sub_keys(std::u16string_view key) const {
    const std::lock_guard lock(mutex_);
    return text_.sub_keys(key);
}

bool RegistryFile::set_value(std::u16string_view key, std::u16string_view name,
                             const RegistryValue& value) {
    const std::lock_guard lock(mutex_);
    // Forces a reread, because the whole file is about to be replaced and must include the latest
    // edits.
    trusted_stamp_.reset();
    refresh();
    std::string changed = text_.with_value(key, name, value);
    // An unreadable file counts as empty text, so replacing it would lose its contents.
    // `replace_file` yields true on failure, and memory then stays unchanged.
    if (!readable_ || replace_file(path_, changed)) {
        return false;
    }
    text_ = RegistryText(std::move(changed));
    return true;
}

void RegistryFile::refresh() {
    // Taken before reading: an edit in between leaves an outdated stamp here, which the next
    // refresh notices.
    const FileStamp stamp = stamp_of(path_.c_str());
    if (stamp == trusted_stamp_) {
        return;
    }
    trusted_stamp_ = is_step_over(stamp.changed) ? std::optional(stamp) : std::nullopt;
    std::optional<std::string> bytes = read_whole_file(path_);
    // A missing file is an empty registry that may be written; any other failure blocks writing.
    readable_ = bytes || errno == ENOENT;
    if (bytes != text_.bytes()) {
        text_ = RegistryText(std::move(bytes).value_or(""));
    }
}

}  // namespace platform
