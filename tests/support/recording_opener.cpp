#include "tests/support/recording_opener.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

/// Leaves the reaping to the code under test.
void wait_for_children() {
    siginfo_t child{};
    while (::waitid(P_ALL, 0, &child, WEXITED | WNOWAIT) == 0 || errno == EINTR) {
        std::this_thread::yield();
    }
}

}  // namespace

RecordingOpener::RecordingOpener(Desktop desktop) {
    if (desktop != Desktop::HasNoOpener) {
        folder_.write_file(
            "xdg-open", std::string("#!/bin/sh\n"
                                    "for a; do printf '%s %s\\n' $$ \"$a\"; done >>\"$0.log\"\n") +
                            (desktop == Desktop::Opens ? "exit 0\n" : "exit 3\n"));
        std::filesystem::permissions(folder_.path() / "xdg-open",
                                     std::filesystem::perms::owner_all);
    }
    const char* const path = std::getenv("PATH");
    old_path_ = path == nullptr ? "" : path;
    ::setenv("PATH", folder_.path().c_str(), 1);
}

RecordingOpener::~RecordingOpener() { ::setenv("PATH", old_path_.c_str(), 1); }

std::vector<std::string> RecordingOpener::opened() const {
    wait_for_children();

    // Children that run side by side write in any order, but their ids count up from ours, and
    // start again from the bottom when they reach the limit.
    std::multimap<unsigned, std::string> by_start;
    std::istringstream log(folder_.read_file("xdg-open.log"));
    pid_t child = 0;
    for (std::string argument; log >> child && std::getline(log.ignore(), argument);) {
        by_start.emplace(static_cast<unsigned>(child - ::getpid()), argument);
    }
    std::vector<std::string> arguments;
    for (const auto& entry : by_start) {
        arguments.push_back(entry.second);
    }
    return arguments;
}

}  // namespace test
