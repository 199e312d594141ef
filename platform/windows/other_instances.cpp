/*
 * Links the program's windows with those of other processes by way of InstanceLink. Created
 * windows that qualify are published and destroyed ones withdrawn; find_windows gives the foreign
 * ones local handles, which class_name and send_copy_data look up. In the other direction, receive
 * has deliver run on the UI thread and passes its result to the answer callback.
 */
#include "platform/windows/other_instances.h"

#include "platform/kernel/kernel.h"
#include "platform/windows/window_manager.h"
#include "platform/windows/window_system.h"

namespace platform {
namespace {

/// How long a sender waits for a process that is busy or stopped.
constexpr std::chrono::seconds patience(3);

bool is_published(const Window& window) {
    return window.is_program_top_level() && window.parent == HWND{};
}

LRESULT deliver(const CopyData& message) {
    const WindowRef target = find_window(message.window);
    // The window may have gone since the sender looked, and the handle comes from outside the
    // program, so it must meet the same rule that governs publishing.
    if (!target || !is_published(*target)) {
        return 0;
    }
    // A block of its own is aligned for whatever the window takes it to be.
    const std::vector<char> bytes(message.bytes.begin(), message.bytes.end());
    const COPYDATASTRUCT data{message.tag, static_cast<DWORD>(bytes.size()), bytes.data()};
    return SendMessageW(message.window, WM_COPYDATA, 0, to_lparam(&data));
}

void receive(CopyData message, InstanceServer::Answer answer) {
    WindowManager::run_on_ui_thread(
        [message = std::move(message), answer = std::move(answer)] { answer(deliver(message)); });
}

}  // namespace

void OtherInstances::on_created(const Window& window) {
    if (is_published(window)) {
        link().publish(window.handle, window.class_name);
    }
}

void OtherInstances::on_destroyed(const Window& window) {
    // The member is tested instead of calling link(), which would make a link just to withdraw
    // from it.
    if (link_) {
        link_->withdraw(window.handle);
    }
}

std::vector<HWND> OtherInstances::find_windows() {
    foreign_ = {};
    std::vector<HWND> handles;
    for (PublishedWindow& window : link().foreign_windows()) {
        handles.push_back(foreign_.add(std::make_shared<PublishedWindow>(std::move(window))));
    }
    return handles;
}

std::u16string_view OtherInstances::class_name(HWND window) const {
    const auto found = foreign_.find(window);
    return found ? found->class_name : std::u16string_view();
}

LRESULT OtherInstances::send_copy_data(HWND window, const COPYDATASTRUCT& data) {
    // Cleared first, so that an unknown handle does not leave the result of an earlier send
    // behind.
    silent_process_ = std::nullopt;
    const auto found = foreign_.find(window);
    if (!found) {
        return 0;
    }
    const std::string_view bytes(static_cast<const char*>(data.lpData), data.cbData);
    const Delivery delivery = link().send(*found, data.dwData, bytes, patience);
    silent_process_ = delivery.silent_process;
    // No answer and an answer of 0 look alike here; silent_process tells a timeout apart.
    return delivery.answer.value_or(0);
}

InstanceLink& OtherInstances::link() {
    return link_ ? *link_ : link_.emplace(Kernel::current()->home(), receive);
}

}  // namespace platform
