/*
 * Makes or opens one folder per user and hands it out only if it is a real folder, owned by that
 * user and closed to others.
 */
#include "platform/kernel/instances/instance_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileDescriptor open_instance_folder(const std::filesystem::path& home) {
    const std::filesystem::path path = home / (".instances-" + std::to_string(::geteuid()));
    ::mkdir(path.c_str(), S_IRWXU);
    FileDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!folder || ::fstat(folder.get(), &status) != 0 || status.st_uid != ::geteuid()) {
        return {};
    }
    // A folder with wider permissions is narrowed rather than refused; only a failure to narrow it
    // gives none.
    const bool is_private =
        (status.st_mode & ACCESSPERMS) == S_IRWXU || ::fchmod(folder.get(), S_IRWXU) == 0;
    return is_private ? std::move(folder) : FileDescriptor();
}

}  // namespace platform
