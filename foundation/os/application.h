#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/kerno/active_scheduler.h"
#include "foundation/kerno/com_initializer.h"
#include "platform/api/system.h"

namespace os {

/// The process's one application object, built first and destroyed last. It starts COM, owns the
/// scheduler, and sees to it that one instance of the program runs.
class Application : kerno::Nocopy {
public:
    Application(HINSTANCE module, std::u16string_view name);
    ~Application();

    /// Null while there is none.
    static Application* instance() { return instance_; }

    /// Waits for any other instance to finish starting. True when one runs: it has been handed the
    /// command line, and this one should end. Later instances wait in turn until `finish_startup`.
    bool find_running_instance(std::u16string_view command_line);
    /// Call once the main window is there to be found.
    void finish_startup();

    HINSTANCE hinstance() const { return module_; }
    CActiveScheduler& scheduler() { return *scheduler_; }
    /// Of every top-level window of the program.
    const std::u16string& class_name() const { return class_name_; }

private:
    static bool enum_windows_proc(HWND window, LPARAM application);

    static inline Application* instance_ = nullptr;

    std::optional<kerno::ComInitializer> com_{std::in_place};
    HINSTANCE module_;
    UniqueKernelHandle startup_mutex_;
    std::u16string class_name_;
    std::optional<CActiveScheduler> scheduler_;
    bool found_ = false;
    std::u16string command_line_;
};

}  // namespace os
