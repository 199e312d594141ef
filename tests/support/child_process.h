#pragma once

#include <functional>

#include <sys/types.h>

#include "platform/kernel/file_descriptor.h"

namespace test {

/// A real second process, which is killed if it outlives this object. Make it before any device or
/// thread: it starts as a copy of the test.
class ChildProcess {
public:
    /// Each process's end of a line between the two.
    class Line {
    public:
        void signal() const;
        /// False if the other end has gone instead.
        bool await_signal() const;

    private:
        friend ChildProcess;
        platform::FileDescriptor socket_;
    };

    /// `body` runs in the child, and says whether all went well there.
    explicit ChildProcess(const std::function<bool(const Line&)>& body);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { kill(); }

    const Line& line() const { return line_; }
    /// Its process id; 0 once it has been waited for.
    pid_t id() const { return id_; }

    /// Returns once the child's main thread is blocked, or has ended.
    void await_blocked() const;
    void stop() const;
    void resume() const;
    void kill();
    /// Waits for the child's end.
    bool succeeded();

private:
    pid_t id_ = 0;
    Line line_;
};

}  // namespace test
