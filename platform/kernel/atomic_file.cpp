#include "platform/kernel/atomic_file.h"

#include <atomic>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/kernel/file_descriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int max_link_depth = 40;
constexpr mode_t private_mode = 0600;
constexpr mode_t default_mode = 0666;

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
        const std::string prefix = ".dexaro-" + std::to_string(::getpid()) + '-';
        do {
            path_ = folder / (prefix + std::to_string(serial++) + ".tmp");
            file_ = FileDescriptor(
                ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        } while (!file_ && errno == EEXIST);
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

std::error_code remove_file(const fs::path& path) {
    if (::unlink(path.c_str()) != 0) {
        return last_system_error();
    }
    sync_folder_of(path);
    return {};
}

}  // namespace platform
