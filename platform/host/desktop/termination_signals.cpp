#include "platform/host/desktop/termination_signals.h"

#include <csignal>
#include <utility>

#include <semaphore.h>

#include "platform/kernel/file_descriptor.h"

namespace platform {
namespace {

// A handler may do little more than count. Blocking the signals and waiting for them would be
// simpler, but the programs that the telephone and the browser start would inherit the block.
sem_t caught;

}  // namespace

void catch_termination_signals() {
    ::sem_init(&caught, 0, 0);
    struct sigaction action {};
    action.sa_handler = [](int) { ::sem_post(&caught); };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) {
        ::sigaction(signal, &action, nullptr);
    }
    // Whoever started us ignoring a hang-up, as nohup does, wants us to outlive the terminal.
    struct sigaction inherited {};
    if (::sigaction(SIGHUP, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN) {
        ::sigaction(SIGHUP, &action, nullptr);
    }
}

TerminationListener::TerminationListener(std::function<void()> on_signal)
    : thread_([notify = std::move(on_signal)](const std::stop_token& stop) {
          while (retry_interrupted([] { return ::sem_wait(&caught); }) == 0 &&
                 !stop.stop_requested()) {
              notify();
          }
      }) {}

TerminationListener::~TerminationListener() {
    thread_.request_stop();
    ::sem_post(&caught);
}

}  // namespace platform
