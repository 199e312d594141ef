/*
 * Carries messages and tasks from the threads that post them to the one that takes them out. The
 * static post functions find the living mailbox through current, and one mutex covers that
 * pointer, the queues and the open addresses. A message is accepted if its window's address is
 * open; a task needs just a living mailbox.
 */
#include "platform/windows/mailbox.h"

#include <mutex>
#include <utility>

#include "platform/windows/display.h"

namespace platform {
namespace {

/// Guards `current` and all that it points to.
std::mutex mutex;
Mailbox* current = nullptr;

}  // namespace

Mailbox::Mailbox(Display& display) : display_(display) {
    const std::scoped_lock lock(mutex);
    current = this;
}

Mailbox::~Mailbox() {
    const std::scoped_lock lock(mutex);
    current = nullptr;
}

bool Mailbox::post(const MSG& message) {
    const std::scoped_lock lock(mutex);
    if (current == nullptr || !current->addresses_.contains(message.hwnd)) {
        return false;
    }
    current->messages_.push_back(message);
    current->arrival_.notify_one();
    // Waking under the lock keeps the mailbox alive through this call, since the destructor needs
    // the same mutex.
    current->display_.wake();
    return true;
}

bool Mailbox::post(Task task) {
    const std::scoped_lock lock(mutex);
    if (current == nullptr) {
        return false;
    }
    current->tasks_.push_back(std::move(task));
    current->display_.wake();
    return true;
}

void Mailbox::open_address(HWND window) {
    const std::scoped_lock lock(mutex);
    addresses_.insert(window);
}

void Mailbox::close_address(HWND window) {
    const std::scoped_lock lock(mutex);
    addresses_.erase(window);
    std::erase_if(messages_, [&](const MSG& message) { return message.hwnd == window; });
}

std::optional<MSG> Mailbox::take(const MessageFilter& filter) {
    const std::scoped_lock lock(mutex);
    return take_first(messages_, filter);
}

MSG Mailbox::await(const MessageFilter& filter) {
    std::unique_lock lock(mutex);
    for (;;) {
        if (const std::optional<MSG> message = take_first(messages_, filter)) {
            return *message;
        }
        // The wait gives up the mutex so that post can get in. The search is repeated after a
        // wake, because the new message may be one that the filter refuses.
        arrival_.wait(lock);
    }
}

Mailbox::Task Mailbox::take_task() {
    const std::scoped_lock lock(mutex);
    if (tasks_.empty()) {
        return {};
    }
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
}

}  // namespace platform
