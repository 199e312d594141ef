#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace test {

/// A thread that runs only while the one that made it waits, so the two need no other locks.
class ProgramThread {
public:
    /// `body` starts at the first `resume`, and must have finished before the destructor runs.
    explicit ProgramThread(std::function<void()> body);

    /// Returns when the body yields or finishes.
    void resume();
    /// For the body: returns at the next `resume`.
    void yield();

    bool is_calling() const { return std::this_thread::get_id() == thread_.get_id(); }
    bool has_finished() const { return has_finished_; }

private:
    enum class Turn { Test, Program };

    void give_turn(Turn turn);
    void await_turn(Turn turn);

    std::mutex mutex_;
    std::condition_variable turn_changed_;
    Turn turn_ = Turn::Test;
    bool has_finished_ = false;
    std::jthread thread_;
};

}  // namespace test
