#include "platform/kernel/instances/named_mutex.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/api/threads.h"
#include "platform/kernel/instances/instance_folder.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/kernel_object.h"
#include "platform/kernel/percent_encoding.h"
#include "platform/kernel/utf.h"

using namespace platform;

namespace {

std::atomic<int> waiting_threads = 0;
std::atomic<bool> ends_rather_than_waits = false;

/// A lock on a file, which the desktop's system frees when the process dies.
class NamedMutex final : public Waitable {
public:
    explicit NamedMutex(FileDescriptor file) : file_(std::move(file)) {}

    bool wait() override {
        owned_ = ::flock(file_.get(), LOCK_EX | LOCK_NB) == 0;
        if (!owned_ && errno == EWOULDBLOCK) {
            // The count goes up before the flag is read, and the flag is set before the count is
            // read, all in one order for every thread, so one of the two always sees the other.
            ++waiting_threads;
            if (ends_rather_than_waits) {
                std::_Exit(EXIT_SUCCESS);
            }
            owned_ = retry_interrupted([this] { return ::flock(file_.get(), LOCK_EX); }) == 0;
            --waiting_threads;
        }
        return owned_;
    }

    bool release() { return owned_.exchange(false) && ::flock(file_.get(), LOCK_UN) == 0; }

private:
    FileDescriptor file_;
    std::atomic<bool> owned_ = false;
};

}  // namespace

void platform::end_rather_than_wait_for_another_process() {
    ends_rather_than_waits = true;
    if (waiting_threads > 0) {
        std::_Exit(EXIT_SUCCESS);
    }
}

HANDLE CreateMutexW(std::u16string_view name) {
    const Kernel* kernel = Kernel::current();
    const FileDescriptor folder = kernel ? open_instance_folder(kernel->home()) : FileDescriptor();
    const std::string file_name = percent_encode(to_utf8(name)) + ".lock";
    FileDescriptor file(
        ::openat(folder.get(), file_name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    return file ? open_object<NamedMutex>(std::move(file)) : fail(ERROR_ACCESS_DENIED, HANDLE{});
}

bool ReleaseMutex(HANDLE mutex) {
    const auto found = find_object<NamedMutex>(mutex);
    return found && found->release();
}
