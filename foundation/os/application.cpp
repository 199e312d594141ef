/*
 * Sets up the single application object and lets a second start hand its command line to the
 * first. `find_running_instance` takes a named mutex and searches the windows for the
 * application's class; `finish_startup` releases it. Until then another process starting under the
 * same name waits.
 */
#include "foundation/os/application.h"

#include <array>

#include "foundation/os/fatal_error.h"
#include "foundation/os/log.h"
#include "platform/api/input.h"
#include "platform/api/threads.h"

namespace os {
namespace {

// The prefix takes 12 of these, which leaves 26 for the name.
constexpr std::size_t longest_class_name = 38;

void log_shutdown_step(int step) {
    log() << static_cast<int>(GetTickCount()) << " Application::~Application " << step << "\n";
}

}  // namespace

Application::Application(HINSTANCE module, std::u16string_view name)
    : module_(module), class_name_(kerno::concat("VestorClass_", name)) {
    constexpr std::u16string_view where = u"Application::Application";
    if (class_name_.size() > longest_class_name) {
        fatal_error(where, u"Application name is too long. Sorry.");
    }
    if (instance_ != nullptr) {
        fatal_error(where, u"instance != 0");
    }
    instance_ = this;
    scheduler_.emplace();
}

Application::~Application() {
    log_shutdown_step(1);
    scheduler_.reset();
    log_shutdown_step(2);
    // Does no harm after an earlier call, since the mutex is reset when released. `instance_` is
    // cleared last, so code run by the steps before can still reach the application.
    finish_startup();
    log_shutdown_step(3);
    com_.reset();
    log_shutdown_step(4);
    instance_ = nullptr;
}

bool Application::find_running_instance(std::u16string_view command_line) {
    startup_mutex_.reset(CreateMutexW(class_name_));
    if (!startup_mutex_) {
        return false;
    }
    WaitForSingleObject(startup_mutex_.get(), INFINITE);
    // Kept in members, because the window callback receives only a pointer to this object.
    command_line_ = command_line;
    found_ = false;
    EnumWindows(enum_windows_proc, to_lparam(this));
    SetCursor(LoadCursorW(IDC_WAIT));
    return found_;
}

void Application::finish_startup() {
    SetCursor(HCURSOR{});
    if (startup_mutex_) {
        ReleaseMutex(startup_mutex_.get());
        startup_mutex_.reset();
    }
}

bool Application::enum_windows_proc(HWND window, LPARAM application) {
    Application& self = *from_lparam<Application>(application);
    std::array<char16_t, longest_class_name + 1> buffer{};
    const std::u16string_view name(buffer.data(), GetClassNameW(window, buffer));
    if (name != self.class_name_ || GetParent(window) != HWND{}) {
        // True goes on to the next window; false, after a match, ends the search.
        return true;
    }
    self.found_ = true;
    const COPYDATASTRUCT data{
        .cbData = static_cast<DWORD>(self.command_line_.size() * sizeof(char16_t)),
        .lpData = self.command_line_.data()};
    // Returns only when the other window has handled the message, so the data may point into
    // `command_line_`.
    SendMessageW(window, WM_COPYDATA, 0, to_lparam(&data));
    return false;
}

}  // namespace os
