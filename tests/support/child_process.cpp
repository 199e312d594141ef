/*
 * Runs part of a test in a forked process and lets the parent steer it. The child runs the body
 * and exits inside the constructor, so only the parent ever returns from it. The two then keep
 * step by single bytes over a socket pair, or by signals, until `succeeded` or `kill` collects the
 * child.
 */
#include "tests/support/child_process.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

// Without MSG_NOSIGNAL, writing to an end that has gone would raise SIGPIPE and could end the
// test.
void ChildProcess::Line::signal() const { ::send(socket_.get(), "!", 1, MSG_NOSIGNAL); }

bool ChildProcess::Line::await_signal() const {
    char mark = 0;
    // `recv` gives 0 once the other end is closed, so only 1 is a real signal.
    return platform::retry_interrupted([&] { return ::recv(socket_.get(), &mark, 1, 0); }) == 1;
}

ChildProcess::ChildProcess(const std::function<bool(const Line&)>& body) {
    int ends[2] = {};
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0 || (id_ = ::fork()) < 0) {
        throw std::system_error(platform::last_system_error(), "No child process");
    }
    const bool is_child = id_ == 0;
    // Each process must give up the other's end: while a copy stays open here, the other's death
    // would not show as a closed line.
    line_.socket_ = platform::FileDescriptor(ends[is_child ? 0 : 1]);
    ::close(ends[is_child ? 1 : 0]);
    if (is_child) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // An exception must not carry the child back into the test.
        std::_Exit([&]() noexcept { return body(line_); }() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
}

void ChildProcess::await_blocked() const {
    const auto is_blocked = [path = "/proc/" + std::to_string(id_) + "/stat"] {
        const std::string status = platform::read_whole_file(path).value();
        // The state letter stands two places after the bracket that closes the program's name. The
        // name may itself contain one, so the last is sought.
        const char state = status.at(status.rfind(')') + 2);
        return state == 'S' || state == 'Z';
    };
    while (!is_blocked()) {
        std::this_thread::yield();
    }
}

void ChildProcess::stop() const {
    ::kill(id_, SIGSTOP);
    ::waitpid(id_, nullptr, WUNTRACED);
}

void ChildProcess::resume() const { ::kill(id_, SIGCONT); }

void ChildProcess::kill() {
    if (id_ > 0) {
        ::kill(id_, SIGKILL);
        // Collects the killed child, so that no zombie stays and `id_` becomes 0.
        succeeded();
    }
}

bool ChildProcess::succeeded() {
    int status = 0;
    // Clearing `id_` first means a child is waited for once, and a later `kill` cannot hit a
    // process that has been given the same id. A second call returns false.
    return id_ > 0 && ::waitpid(std::exchange(id_, 0), &status, 0) > 0 && status == 0;
}

}  // namespace test
