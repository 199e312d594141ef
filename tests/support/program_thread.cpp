/*
 * Passes a single turn between two threads, so that the body runs only inside a resume call.
 */
#include "tests/support/program_thread.h"

#include <utility>

namespace test {

ProgramThread::ProgramThread(std::function<void()> body)
    : thread_([this, run = std::move(body)] {
          await_turn(Turn::Program);
          run();
          // Set before the turn goes back, so that the mutex hand-over makes it visible to the
          // resuming thread. Later resumes then return at once.
          has_finished_ = true;
          give_turn(Turn::Test);
      }) {}

void ProgramThread::resume() {
    if (!has_finished_) {
        give_turn(Turn::Program);
        await_turn(Turn::Test);
    }
}

void ProgramThread::yield() {
    give_turn(Turn::Test);
    await_turn(Turn::Program);
}

void ProgramThread::give_turn(Turn turn) {
    {
        const std::scoped_lock lock(mutex_);
        turn_ = turn;
    }
    turn_changed_.notify_all();
}

void ProgramThread::await_turn(Turn turn) {
    std::unique_lock lock(mutex_);
    turn_changed_.wait(lock, [&] { return turn_ == turn; });
}

}  // namespace test
