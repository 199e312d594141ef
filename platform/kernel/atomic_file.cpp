#include "platform/kernel/atomic_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/kernel/file_descriptor.h"
#include "platform/kernel/folder_entries.h"
#include "platform/kernel/glib_text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int max_link_depth = 40;
constexpr mode_t private_mode = 0600;
constexpr mode_t default_mode = 0666;
constexpr std::size_t machine_id_digits = 32;
constexpr std::size_t machine_name_digits = 16;
constexpr std::string_view machine_name_key = "dexaro drafts";
constexpr std::string_view draft_prefix = ".dexaro-";
constexpr std::string_view draft_suffix = ".tmp";

bool is_number(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return g_ascii_isdigit(c); });
}

/// What tells this machine from others: its id, or else its host name. Empty if it has neither.
std::string machine_identity() {
    for (const char* const file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string id = read_whole_file(file).value_or("").substr(0, machine_id_digits);
        if (id.size() == machine_id_digits &&
            std::ranges::all_of(id, [](char c) { return g_ascii_isxdigit(c); })) {
            return id;
        }
    }
    char host[HOST_NAME_MAX + 1] = {};
    ::gethostname(host, sizeof host - 1);
    return host;
}

/// Short and the same at every start, so that drafts that a synchronised folder brings from other
/// machines can be told from this machine's own. A machine's id is private, so names show only a
/// keyed hash of it. Empty if this machine has no name at all.
const std::string& this_machine() {
    static const std::string name = [] {
        const std::string identity = machine_identity();
        if (identity.empty()) {
            return std::string();
        }
        const GlibText hash(g_compute_hmac_for_string(
            G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(machine_name_key.data()),
            machine_name_key.size(), identity.data(), static_cast<gssize>(identity.size())));
        return std::string(hash.get(), machine_name_digits);
    }();
    return name;
}

/// ".dexaro-MACHINE-", which begins the name of every draft that this machine makes.
std::string own_draft_prefix() { return std::string(draft_prefix) + this_machine() + '-'; }

/// Whether `name` is PREFIX-PROCESS-SERIAL.tmp, the name of a draft of this machine.
bool is_own_draft(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || !name.ends_with(draft_suffix) ||
        name.size() < prefix.size() + draft_suffix.size()) {
        return false;
    }
    name = name.substr(prefix.size(), name.size() - prefix.size() - draft_suffix.size());
    const std::size_t dash = name.find('-');
    return dash != std::string_view::npos && is_number(name.substr(0, dash)) &&
           is_number(name.substr(dash + 1));
}

/// Deletes the folder's entry `name` if it is a regular file that no save holds.
void remove_if_abandoned(int folder, const char* name) {
    // Opened for writing, though nothing is written, since a network file system locks no other.
    const FileDescriptor draft(
        ::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat opened {};
    struct stat named {};
    // Held until the entry is gone, the lock makes a save that has only just made this draft wait,
    // and then make another. Under it, the name must still be the opened file: a save may have
    // renamed that over its target before it let the lock go.
    if (draft && ::flock(draft.get(), LOCK_EX | LOCK_NB) == 0 &&
        ::fstat(draft.get(), &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        ::unlinkat(folder, name, 0);
    }
}

/// Unlike `fs::canonical`, follows a link whose target does not exist yet. A cycle is left for the
/// next system call to report.
fs::path follow_links(fs::path path) {
    for (int depth = 0; depth < max_link_depth; ++depth) {
        std::error_code not_a_link;
        const fs::path target = fs::read_symlink(path, not_a_link);
        if (not_a_link) {
            break;
        }
        path = path.parent_path() / target;
    }
    return path;
}

/// The change is already made and cannot be taken back, and some file systems cannot sync a
/// folder at all, so a failure here is not the caller's.
void sync_folder_of(const fs::path& path) {
    const fs::path folder = path.parent_path() / ".";
    if (const FileDescriptor opened{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}) {
        ::fsync(opened.get());
    }
}

/// A new file that is deleted again unless it has taken another's place.
class Draft {
public:
    Draft(const fs::path& folder, mode_t mode) {
        static std::atomic<unsigned> serial = 0;
        const std::string prefix = own_draft_prefix() + std::to_string(::getpid()) + '-';
        do {
            path_ = folder / (prefix + std::to_string(serial++) + std::string(draft_suffix));
            file_ = FileDescriptor(
                ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        } while (file_ ? !holds_lock() : errno == EEXIST);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        if (file_) {
            ::unlink(path_.c_str());
        }
    }

    const FileDescriptor& file() const { return file_; }

    /// Where the file system or our rights do not allow it, the draft stays private.
    void adopt_permissions(const struct stat& model) const {
        const bool same_group = ::fchown(file_.get(), model.st_uid, model.st_gid) == 0 ||
                                ::fchown(file_.get(), ::geteuid(), model.st_gid) == 0;
        ::fchmod(file_.get(), model.st_mode & (same_group ? ACCESSPERMS : S_IRWXU | S_IRWXO));
    }

    std::error_code commit_as(const fs::path& target,
                              const std::function<std::error_code()>& last_check) {
        if (retry_interrupted([&] { return ::fsync(file_.get()); }) != 0) {
            return last_system_error();
        }
        if (const std::error_code objection = last_check ? last_check() : std::error_code()) {
            return objection;
        }
        if (::rename(path_.c_str(), target.c_str()) != 0) {
            return last_system_error();
        }
        file_ = {};
        sync_folder_of(target);
        return {};
    }

private:
    /// Locks the new draft, which tells a start that it is in use. A start may have taken it for
    /// abandoned, and holds its lock until it has removed it, or has removed it already: then the
    /// draft is let go, and another made. Where the file system has no locks, it stays unlocked,
    /// and no start removes it.
    bool holds_lock() {
        struct stat status {};
        if ((::flock(file_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) ||
            (::fstat(file_.get(), &status) == 0 && status.st_nlink == 0)) {
            file_ = {};
            return false;
        }
        return true;
    }

    fs::path path_;
    FileDescriptor file_;
};

}  // namespace

std::error_code replace_file(const fs::path& path, std::string_view bytes,
                             const std::function<std::error_code()>& last_check) {
    const fs::path target = follow_links(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists ? ::access(target.c_str(), W_OK) != 0 : errno != ENOENT) {
        return last_system_error();
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return std::make_error_code(std::errc::invalid_argument);
    }

    Draft draft(target.parent_path(), exists ? private_mode : default_mode);
    if (!draft.file()) {
        return last_system_error();
    }
    if (exists) {
        draft.adopt_permissions(old);
    }
    if (const std::error_code error = write_all(draft.file(), bytes)) {
        return error;
    }
    return draft.commit_as(target, last_check);
}

fs::path draft_folder_of(const fs::path& path) {
    const fs::path folder = follow_links(path).parent_path();
    return folder.empty() ? "." : folder;
}

void remove_abandoned_drafts(const fs::path& folder) {
    const std::string prefix = own_draft_prefix();
    const OpenFolder entries(this_machine().empty() ? nullptr : ::opendir(folder.c_str()));
    if (!entries) {
        return;
    }
    while (const dirent* const entry = ::readdir(entries.get())) {
        if (is_own_draft(entry->d_name, prefix)) {
            remove_if_abandoned(::dirfd(entries.get()), entry->d_name);
        }
    }
}

std::error_code remove_file(const fs::path& path) {
    if (::unlink(path.c_str()) != 0) {
        return last_system_error();
    }
    sync_folder_of(path);
    return {};
}

}  // namespace platform
