/*
 * Offers threads and events as objects behind handles, both waited on through Waitable.
 * WaitForSingleObject looks up the object and calls its wait, which blocks until the event is set
 * or the thread has ended. Only waits without a time limit are accepted.
 */
#include "platform/api/threads.h"

#include <atomic>
#include <condition_variable>
#include <system_error>
#include <thread>

#include "platform/kernel/kernel_object.h"

using namespace platform;

namespace {

class Event final : public Waitable {
public:
    void set(bool is_set) {
        const std::lock_guard lock(mutex_);
        // The event stays set until it is reset, so one set lets all waiters through. A reset that
        // follows quickly can still hold back a waiter that has not yet looked.
        is_set_ = is_set;
        changed_.notify_all();
    }

    bool wait() override {
        std::unique_lock lock(mutex_);
        // The condition covers both an event set before the wait and a wake-up without cause.
        changed_.wait(lock, [this] { return is_set_; });
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool is_set_ = false;
};

class Thread final : public Waitable {
public:
    Thread(LPTHREAD_START_ROUTINE start, void* parameter) : thread_(start, parameter) {}

    ~Thread() override {
        if (thread_.joinable()) {
            // Destroying a joinable std::thread would end the program. Detached, the thread runs
            // on after its object is gone.
            thread_.detach();
        }
    }

    bool wait() override {
        // A std::thread may be joined only once. Further waiters queue here, then find it no
        // longer joinable and succeed.
        const std::lock_guard lock(joining_);
        // A thread that joined itself would wait forever.
        if (thread_.get_id() == std::this_thread::get_id()) {
            return false;
        }
        if (thread_.joinable()) {
            thread_.join();
        }
        return true;
    }

private:
    std::mutex joining_;
    std::thread thread_;
};

}  // namespace

HANDLE CreateThread(LPTHREAD_START_ROUTINE start, void* parameter) {
    try {
        return open_object<Thread>(start, parameter);
    } catch (const std::system_error&) {
        return {};
    }
}

HANDLE CreateEventW() { return open_object<Event>(); }

bool EventModify(HANDLE event, DWORD action) {
    if (action != EVENT_SET && action != EVENT_RESET) {
        return fail(ERROR_INVALID_PARAMETER, false);
    }
    const auto found = find_object<Event>(event);
    if (found) {
        found->set(action == EVENT_SET);
    }
    return found != nullptr;
}

DWORD WaitForSingleObject(HANDLE object, DWORD timeout) {
    if (timeout != INFINITE) {
        return fail(ERROR_INVALID_PARAMETER, WAIT_FAILED);
    }
    const auto found = find_object<Waitable>(object);
    return found && found->wait() ? WAIT_OBJECT_0 : WAIT_FAILED;
}

LONG InterlockedIncrement(LONG* counter) { return ++std::atomic_ref(*counter); }

LONG InterlockedDecrement(LONG* counter) { return --std::atomic_ref(*counter); }
