#include "platform/services/desktop_opener.h"

#include <csignal>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/kernel/file_descriptor.h"
#include "platform/shell/notice.h"
#include "platform/windows/window_manager.h"

namespace platform {
namespace {

/// Starts programs that inherit nothing but the environment. A browser may outlive us by days: it
/// must not hold our locks or our caller's pipes, nor die of a Ctrl+C that was meant for us.
class Spawner {
public:
    Spawner() {
        posix_spawn_file_actions_init(&files_);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            posix_spawn_file_actions_addopen(&files_, stream, "/dev/null", O_RDWR, 0);
        }
        posix_spawn_file_actions_addclosefrom_np(&files_, STDERR_FILENO + 1);

        sigset_t signals;
        posix_spawnattr_init(&attributes_);
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes_, &signals);
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&attributes_, &signals);
        posix_spawnattr_setflags(
            &attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    }
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;
    ~Spawner() {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&files_);
    }

    std::optional<pid_t> start(std::string program, std::string argument) const {
        char* const arguments[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, program.c_str(), &files_, &attributes_, arguments, environ) != 0) {
            return std::nullopt;
        }
        return child;
    }

private:
    posix_spawn_file_actions_t files_{};
    posix_spawnattr_t attributes_{};
};

/// `xdg-open` may run as long as the program that it starts, so nobody waits for this thread.
void reap(pid_t child, const std::u16string& failure_notice) {
    int status = 0;
    retry_interrupted([&] { return ::waitpid(child, &status, 0); });
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        WindowManager::run_on_ui_thread([failure_notice] { show_notice(failure_notice); });
    }
}

}  // namespace

bool open_on_desktop(std::string address, const OpeningNotices& notices) {
    const std::optional<pid_t> child = Spawner().start("xdg-open", std::move(address));
    show_notice(child ? notices.started : notices.failed);
    if (child) {
        std::thread(reap, *child, notices.failed).detach();
    }
    return child.has_value();
}

}  // namespace platform
