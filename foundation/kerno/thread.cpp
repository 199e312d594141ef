#include "foundation/kerno/thread.h"

#include "foundation/kerno/com_initializer.h"
#include "platform/api/threads.h"

namespace kerno {
namespace {

thread_local bool on_worker = false;

}  // namespace

bool Thread::start() {
    if (running_) {
        return false;
    }
    join();
    stop_requested_ = false;
    running_ = true;
    handle_.reset(CreateThread(thread_proc, this));
    if (!handle_) {
        running_ = false;
        return false;
    }
    return true;
}

void Thread::join() {
    if (handle_) {
        WaitForSingleObject(handle_.get(), INFINITE);
        handle_.reset();
    }
}

bool Thread::is_worker() { return on_worker; }

DWORD Thread::thread_proc(void* thread) {
    on_worker = true;
    const ComInitializer com;
    auto& self = *static_cast<Thread*>(thread);
    self.run();
    self.running_ = false;
    return 0;
}

}  // namespace kerno
