#pragma once

#include <optional>
#include <vector>

#include "platform/api/messages.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/instances/instance_link.h"
#include "platform/windows/window.h"

namespace platform {

/// Shows the program's unowned top-level windows to the home's other processes, and theirs to it.
class OtherInstances {
public:
    void on_created(const Window& window);
    void on_destroyed(const Window& window);

    /// Handles for the other processes' windows, which are good until the next call.
    std::vector<HWND> find_windows();

    /// Empty, and 0, for any other handle.
    std::u16string_view class_name(HWND window) const;
    LRESULT send_copy_data(HWND window, const COPYDATASTRUCT& data);

    /// The process that did not answer the latest `send_copy_data` in time, as `Delivery` gives it.
    /// Empty if it answered, had gone, or no message has been sent.
    std::optional<pid_t> silent_process() const { return silent_process_; }

private:
    InstanceLink& link();

    /// Made when it is first needed.
    std::optional<InstanceLink> link_;
    HandleTable<HWND, PublishedWindow> foreign_;
    std::optional<pid_t> silent_process_;
};

}  // namespace platform
